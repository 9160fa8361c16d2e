/*
 * Draws small scenes and compares single pixels, counted from the bottom left, with the colours
 * that should be there. The fixture supplies a white picture and one with four coloured quarters,
 * so position, flips and cuts can be read from the colour alone. Most sprites are centred on (100,
 * 100) and cover 80 to 119 both ways. Other tests cover captures, sprite sheets and what is drawn
 * and logged when a file is unusable.
 */
#include "engine/EngineTest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/DigitLabel.h"
#include "engine/widget/Widget.h"

namespace quorravel {
namespace {

struct Drawing : EngineTest {
    Drawing() {
        writePicture("white.png", {40, 40}, {Color::WHITE});
        // Two columns, filled from the top left: red and green above, blue and yellow below.
        writePicture("quarters.png", {40, 40}, {Color::RED, Color::GREEN, Color::BLUE, Color::YELLOW}, 2);
    }

    /// Covers the points from (80, 80) to (120, 120) of its parent.
    static Sprite* addSprite(Node& parent, const std::string& name, int zOrder = 0) {
        Sprite* sprite = parent.addAt<Sprite>(zOrder, name);
        sprite->setPosition({100, 100});
        return sprite;
    }

    // Writes a sheet with one frame called piece. The rectangle goes in as plain text, so a test
    // can also pass a malformed one.
    void writeSheet(const std::string& name, const std::string& picture, const std::string& rect) const {
        sandbox.write("assets/" + name,
                      "<plist><dict><key>frames</key><dict><key>piece</key><dict><key>frame</key><string>" + rect +
                          "</string></dict></dict><key>metadata</key><dict><key>textureFileName</key><string>" +
                          picture + "</string></dict></dict></plist>");
    }
};

TEST_F(Drawing, SpriteCoversExactlyItsBoxUprightFlippedOrTurned) {
    Sprite* sprite = addSprite(*scene, "quarters.png");
    EXPECT_EQ(pixel(80, 119), Color::RED);
    EXPECT_EQ(pixel(119, 80), Color::YELLOW);
    // The box includes 80 and ends before 120, so the pixels just outside must stay black.
    EXPECT_EQ(pixel(79, 119), Color::BLACK);
    EXPECT_EQ(pixel(80, 120), Color::BLACK);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixel(90, 110), Color::GREEN);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixel(90, 110), Color::YELLOW);
    sprite->setRotation(90);
    // With both flips, yellow is at the top left. A clockwise quarter turn moves it to the top
    // right; turning the other way would show red here.
    EXPECT_EQ(pixel(110, 110), Color::YELLOW);
}

TEST_F(Drawing, OrderIsNegativeChildrenNodeOtherChildrenThenRaisedNodes) {
    Sprite* parent = addSprite(*scene, "white.png");
    const auto addChild = [&](Color color, int zOrder) {
        Sprite* child = parent->addAt<Sprite>(zOrder, "white.png");
        child->setColor(color);
        return child;
    };
    // The child sits at its parent's bottom left corner, (80, 80), and covers 60 to 99. At (90,
    // 90) the two overlap, while (70, 70) shows the child alone.
    Sprite* behind = addChild(Color::RED, -1);
    EXPECT_EQ(pixel(90, 90), Color::WHITE);
    EXPECT_EQ(pixel(70, 70), Color::RED);
    Sprite* first = addChild(Color::GREEN, 0);
    // Of two children with equal order, the one added later is on top.
    addChild(Color::BLUE, 0);
    EXPECT_EQ(pixel(90, 90), Color::BLUE);
    first->setLocalZOrder(1);
    EXPECT_EQ(pixel(90, 90), Color::GREEN);
    // The global order lifts even a child with a negative local order above everything else here,
    // but hiding the parent still hides it.
    behind->setGlobalZOrder(1);
    EXPECT_EQ(pixel(90, 90), Color::RED);
    parent->setVisible(false);
    EXPECT_EQ(pixel(90, 90), Color::BLACK);
}

TEST_F(Drawing, OpacityAndColourReachChildrenOnlyWhereTheyCascade) {
    Node* parent = scene->add<Node>();
    addSprite(*parent, "white.png");
    parent->setOpacity(128);
    parent->setColor(Color::YELLOW);
    // By default the parent's opacity and colour stay its own. Once they cascade, white becomes
    // half grey over the black background, and then yellow takes out the blue.
    EXPECT_EQ(pixel(100, 100), Color::WHITE);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_TRUE(near(pixel(100, 100), {128, 128, 128}));
    parent->setCascadeColorEnabled(true);
    EXPECT_TRUE(near(pixel(100, 100), {128, 128, 0}));
}

TEST_F(Drawing, TranslucentPictureBlendsOnceWithWhatIsBehind) {
    writePicture("glass.png", {40, 40}, {{128, 0, 0, 128}});
    scene->add<DrawNode>()->drawDot({100, 100}, 50, Color::BLUE);
    addSprite(*scene, "glass.png");
    // The picture's red counts as already multiplied by its alpha and arrives whole; blue keeps
    // 255 - 128 = 127. Multiplying a second time would leave a red of only 64.
    EXPECT_TRUE(near(pixel(100, 100), {128, 0, 127}));
    // The dot is round: (133, 133) is about 47 from its centre and inside the radius of 50, (137,
    // 137) is about 52 away and outside.
    EXPECT_EQ(pixel(133, 133), Color::BLUE);
    EXPECT_EQ(pixel(137, 137), Color::BLACK);
}

TEST_F(Drawing, NestedClipsIntersectAlsoWhenPointsAreNotPixels) {
    // Makes one point two pixels wide. The clips span 10 to 60 and, inside the first, 30 to 80
    // points, so they share 30 to 60, which is pixels 60 to 119.
    director().getView().setDesignResolutionSize({200, 200}, ResolutionPolicy::FixedWidth);
    Node* parent = scene;
    for (const Vec2 corner : {Vec2{10, 10}, Vec2{20, 20}}) {
        Layout* clip = parent->add<Layout>();
        clip->setContentSize({50, 50});
        clip->setPosition(corner);
        clip->setClippingEnabled(true);
        parent = clip;
    }
    parent->add<DrawNode>()->drawSolidRect({{-99, -99}, {400, 400}}, Color::RED);
    // Added outside both layouts, so it shows that clipping ends with them.
    addSprite(*scene, "white.png");
    EXPECT_EQ(pixel(60, 60), Color::RED);
    EXPECT_EQ(pixel(119, 119), Color::RED);
    EXPECT_EQ(pixel(59, 60), Color::BLACK);
    EXPECT_EQ(pixel(119, 120), Color::BLACK);
    EXPECT_EQ(pixel(200, 200), Color::WHITE);
}

TEST_F(Drawing, ShaderGetsItsUniformsAndLeavesOtherSpritesAlone) {
    sandbox.write("assets/mix.frag", R"(precision mediump float; uniform sampler2D u_texture; varying vec2 v_texCoord;
        uniform float u_red; uniform vec2 u_rest;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(u_red, u_rest, 1.0); })");
    Sprite* shaded = addSprite(*scene, "white.png");
    shaded->setShader("mix.frag");
    shaded->setUniform("u_red", 0.2f);
    shaded->setUniform("u_rest", Vec2{0.4f, 0.6f});
    // Uses the same picture without the shader and must come out white. The shaded one gives 0.2,
    // 0.4 and 0.6 of 255, that is 51, 102 and 153.
    addSprite(*scene, "white.png")->setPositionX(200);
    EXPECT_TRUE(near(pixel(100, 100), {51, 102, 153}));
    EXPECT_EQ(pixel(200, 100), Color::WHITE);
}

TEST_F(Drawing, CaptureKeepsTheMomentItWasTakenEvenOfAnotherCapture) {
    addSprite(*scene, "quarters.png");
    for (int generation = 0; generation < 2; ++generation) {
        // The local frame ends with each round, so the sprite has to keep the captured picture
        // alive, also while the next capture is made from it.
        const SpriteFrame capture = SpriteFrame::whole(director().captureScreen());
        scene->removeAllChildren();
        scene->add<Sprite>(capture)->placeAt(Anchor::BottomLeft, {50, 0});
        host->frames();
    }
    // Each round moves the picture 50 to the right, so two rounds bring red from x 80 to 180.
    EXPECT_EQ(pixel(180, 119), Color::RED);
    EXPECT_EQ(pixel(219, 80), Color::YELLOW);
    EXPECT_EQ(pixel(100, 100), Color::BLACK);
}

TEST_F(Drawing, BarAndDigitsShowTheirPartOfThePicture) {
    ProgressTimer* bar = scene->add<ProgressTimer>("quarters.png");
    bar->setAnchorPoint(Anchor::BottomLeft);
    // Shows 30 of 40 columns. The colours still change at 20, so the picture is cut off and not
    // squeezed.
    bar->setPercentage(75);
    EXPECT_EQ(pixel(19, 30), Color::RED);
    EXPECT_EQ(pixel(29, 30), Color::GREEN);
    EXPECT_EQ(pixel(30, 30), Color::BLACK);

    // Each cell is 20 wide and the first stands for 0, so 1 shows the right half and 0 the left.
    // The picture has no cell for 9, which leaves a gap of full width.
    scene->add<DigitLabel>("190", "quarters.png", Size{20, 40}, '0')->setPosition({100, 0});
    EXPECT_EQ(pixel(110, 30), Color::GREEN);
    EXPECT_EQ(pixel(130, 30), Color::BLACK);
    EXPECT_EQ(pixel(150, 30), Color::RED);
}

TEST_F(Drawing, MoreQuadsThanOneCallHoldsAreAllDrawn) {
    DrawNode* shapes = scene->add<DrawNode>();
    // Every square has a pixel of its own, so the count is exact. Four corners each make 80'000
    // vertices, more than 16-bit indices can number.
    for (int i = 0; i < 20'000; ++i) shapes->drawSolidRect({{i % SIDE, i / SIDE}, {1, 1}}, Color::GREEN);
    EXPECT_EQ(std::ranges::count(host->screenshot().pixels, Color::GREEN), 20'000);
}

TEST_F(Drawing, SheetFrameIsFoundOnTheSearchPathAndOutlivesItsSheet) {
    writePicture("art/ui/sheet.png", {40, 40}, {Color::RED, Color::GREEN, Color::BLUE, Color::YELLOW}, 2);
    // The picture is named relative to its sheet. The rectangle counts from the top left, so it
    // lies within the green quarter.
    writeSheet("art/ui/sheet.plist", "sheet.png", "{{20,0},{20,10}}");
    files().addSearchPath("art");
    spriteFrames().addSpriteFramesWithFile("ui/sheet.plist");
    const Sprite* sprite = addSprite(*scene, "piece");
    // Drops the name from the cache, while the sprite goes on using its frame and texture.
    spriteFrames().removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_FALSE(spriteFrames().has("piece"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(pixel(90, 95), Color::GREEN);
}

TEST_F(Drawing, MissingOrBrokenPictureSheetOrShaderIsOneLogLine) {
    const std::string png = *files().read("quarters.png");
    sandbox.write("assets/text.png", "not a picture");
    sandbox.write("assets/cut.png", png.substr(0, png.size() / 2));
    // A PNG keeps its width in bytes 16 to 19, so this header claims 2'147'483'647 columns that
    // the data cannot fill.
    sandbox.write("assets/vast.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"));
    sandbox.write("assets/cut.plist", "<plist><dict><key>fra");
    sandbox.write("assets/bad.frag", "void main( {");
    // The sheet itself is well formed, which is why the log is expected to name the picture and
    // not the sheet.
    writeSheet("orphan.plist", "gone.png", "{{0,0},{1,1}}");
    writeSheet("garbled.plist", "white.png", "{{0,zero}}");

    // Everything is asked for twice, yet each name may appear only once in the log. What cannot be
    // loaded draws nothing.
    for (int time = 0; time < 2; ++time) {
        for (const char* name : {"none.png", "text.png", "cut.png", "vast.png"}) addSprite(*scene, name);
        for (const char* name : {"none.plist", "cut.plist", "orphan.plist", "garbled.plist"}) {
            spriteFrames().addSpriteFramesWithFile(name);
        }
        EXPECT_EQ(pixel(100, 100), Color::BLACK);
    }
    // A shader that does not compile leaves the sprite drawn as if it had none.
    addSprite(*scene, "white.png")->setShader("bad.frag");
    EXPECT_EQ(pixel(100, 100), Color::WHITE);
    expectMissing({"none.png", "text.png", "cut.png", "vast.png", "none.plist", "cut.plist", "gone.png",
                   "garbled.plist", "bad.frag"});
}

}  // namespace
}  // namespace quorravel
