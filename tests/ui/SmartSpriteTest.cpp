/*
 * Checks which points of a SmartSprite take a touch once clear pixels are ignored. The fixture
 * writes one picture with a single red quarter and one that is red all over, then probes a sprite
 * once in each quarter and compares the resulting map of four characters.
 */
#include "ui/widgets/SmartSprite.h"

#include "engine/EngineTest.h"
#include "engine/render/SpriteFrameCache.h"

namespace quorravel {
namespace {

struct SpriteHits : EngineTest {
    SpriteHits() {
        const Color clear{0, 0, 0, 0};
        writePicture("corner.png", {40, 40}, {clear, Color::RED, clear, clear}, 2);
        writePicture("solid.png", {40, 40}, {Color::RED});
    }

    /// Which quarters take a touch, row by row from the top.
    static std::string hits(const SmartSprite& sprite) {
        std::string map;
        // The probes lie 8 above or below the middle, so they still hit a part only 20 high, which
        // reaches 10 each way.
        for (const Vec2 side : {Vec2{-9, 8}, Vec2{9, 8}, Vec2{-9, -8}, Vec2{9, -8}}) {
            map += sprite.transparentHitTest(sprite.getPosition() + side) ? '#' : '.';
        }
        return map;
    }
};

TEST_F(SpriteHits, FallThroughClearPixelsOfTheCurrentPictureOnlyWhenAsked) {
    SmartSprite* sprite = scene->add<SmartSprite>("corner.png");
    sprite->setPosition({100, 100});
    EXPECT_EQ(hits(*sprite), "####");
    sprite->setIgnoreTransparent(true);
    EXPECT_EQ(hits(*sprite), ".#..");
    sprite->setTexture(spriteFrames().get("solid.png").texture);
    EXPECT_EQ(hits(*sprite), "####");
    // The sprite still shows the solid picture; only the pixels asked about change.
    sprite->loadTransparentInfoFromFile("corner.png");
    EXPECT_EQ(hits(*sprite), ".#..");
}

TEST_F(SpriteHits, FollowAPartATurnedPartOrAnOutline) {
    const auto texture = spriteFrames().get("corner.png").texture;
    // The upper half alone has red on its right, so both right probes hit. Turning the part back
    // moves the red from top right to top left. The outline is measured from the lower left of the
    // 40 × 40 picture: the lower left probe, at (11, 12), is inside as 11 + 12 < 30, while (29,
    // 12) and (11, 28) are outside.
    const std::pair<Ref<SmartSprite>, const char*> cases[] = {
        {create<SmartSprite>("corner.png", Rect{{0, 0}, {40, 20}}), ".#.#"},
        {create<SmartSprite>(texture, Rect{{0, 0}, {40, 40}}, true), "#..."},
        {create<SmartSprite>("solid.png", std::vector<Vec2>{{0, 0}, {30, 0}, {0, 30}}), "..#."},
    };
    for (const auto& [sprite, expected] : cases) {
        sprite->setIgnoreTransparent(true);
        EXPECT_EQ(hits(*sprite), expected);
    }
}

}  // namespace
}  // namespace quorravel
