/*
 * Builds the whole banner in setup and then plays it as one sequence: the backdrop flashes, the
 * frame slides in, the caption and the boss follow, and all leave again. The caption and the boss
 * are children of the frame, so moving the frame carries them along. The music stops at the start;
 * the boss music and the callback come just before the banner removes itself.
 */
#include "scenes/BossCutIn.h"

#include "core/Game.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "services/AudioManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

/// The last stage's boss comes as a pair.
constexpr int TWIN_BOSS = 7;

/// Returns the top right corner of the body.
Vec2 addIdlingBody(Node& layer, const std::string& pattern, float x) {
    auto* body = addSprite(&layer, format(pattern, 0), Anchor::BottomLeft, {x, 0});
    body->runAction(repeatForever(animate(pattern, 0, 1, 0.2f)));
    return {x + body->width(), body->height()};
}

Node* addBoss(Node& frame, int bossIndex) {
    auto* layer = frame.add<Layer>();
    Vec2 corner;
    if (bossIndex == TWIN_BOSS) {
        // The doubled percent sign leaves %02d in the result, for the frame number that
        // addIdlingBody fills in.
        const auto twin = [](int part) { return format("Monster/5/boss_%02d_%02d_idle_%%02d.png", TWIN_BOSS, part); };
        corner = addIdlingBody(*layer, twin(0), -120);
        // The second body starts 80 before the right edge of the first, so the two overlap.
        corner = addIdlingBody(*layer, twin(1), corner.x - 80);
        layer->setScale(0.7f);
    } else {
        corner = addIdlingBody(*layer, format("Monster/5/boss_%02d_idle_%%02d.png", bossIndex), 0);
    }
    layer->setContentSize({corner.x, corner.y});
    layer->setPosition({frame.width(), 50});
    // Lets one fade on the layer reach the bodies in it.
    layer->setCascadeOpacityEnabled(true);
    layer->setOpacity(0);
    return layer;
}

}  // namespace

void BossCutIn::setup(int bossIndex, std::function<void()> onDone) {
    AudioManager::getInstance().stopBgm();
    onDone_ = std::move(onDone);

    auto* backdrop = add<Button>("BossCutIn/bg_cutin_boss.png", "BossCutIn/bg_cutin_boss.png");
    backdrop->setPosition(Game::SCREEN_CENTER);
    backdrop->setScale(20);
    backdrop->setOpacity(0);

    auto* frame = add<Sprite>("BossCutIn/frame_cutin_boss.png");
    const float frameWidth = frame->width();
    const float y = Game::SCREEN_CENTER.y + 100;
    frame->placeAt(Anchor::Bottom, {Game::SCREEN_SIZE.width + frameWidth / 2, y});
    Node* boss = addBoss(*frame, bossIndex);
    Node* caption = addSprite(frame, "BossCutIn/txt_cutin_boss.png", Anchor::BottomRight, {0, 50});
    caption->setOpacity(0);

    // The distances are relative: the caption goes from the frame's left edge to its middle, the
    // boss from the right edge to 50 left of the middle.
    const auto slideIn = [](Node* node, float x) {
        return targeted(node, spawn(moveBy(0.25f, {x, 0}), fadeIn(0.25f)));
    };
    const Action flashes = repeat(sequence(fadeIn(0.1f), fadeOut(0.1f)), 4);
    // The parts last 0.9 + 0.25 + 0.25 + 0.25 + 1 + 0.25 + 0.1 = 3 seconds.
    runAction(sequence(targeted(backdrop, sequence(flashes, fadeIn(0.1f))),
                       targeted(frame, moveTo(0.25f, {Game::SCREEN_CENTER.x, y})), slideIn(caption, frameWidth / 2),
                       slideIn(boss, -frameWidth / 2 - 50), delay(1), targeted(frame, moveTo(0.25f, {-frameWidth, y})),
                       targeted(backdrop, fadeOut(0.1f)), call([this] { backToStage(); }), removeSelf()));
}

void BossCutIn::backToStage() {
    AudioManager::getInstance().playBgm(SOUND_BGM_BOSS);
    // An empty callback is allowed.
    if (onDone_) onDone_();
}

}  // namespace quorravel
