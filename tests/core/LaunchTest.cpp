/*
 * Starts the game on a simulated device and checks its screen measures and the routing of platform
 * messages. The first two tests prepare a case, boot, read the static measures of Game and kill
 * the game again, so that the next case starts afresh. The third registers one recorder for four
 * kinds of news and compares what it heard with a single string.
 */
#include "services/Listeners.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

using Launch = StateTest;

TEST_F(Launch, PhonesKeepTheDesignsShortSideAndTabletsItsLongOne) {
    // The frame in pixels, then the expected screen. A width of 1080 becomes 640, so 2340 becomes
    // 2340 * 640 / 1080 = 1386.7; a height of 2048 becomes 1136, so 1536 becomes 852.
    const std::pair<Size, Size> cases[]{{{1080, 2340}, {640, 1387}},
                                        {{1536, 2048}, {852, 1136}},
                                        {{2048, 1536}, {640, 480}},
                                        {{2272, 1136}, {2272, 1136}}};
    for (const auto& [frame, screen] : cases) {
        // Has to be set before boot(), which starts the game with these options.
        options.engine.frameSize = frame;
        boot();
        host->launch();
        EXPECT_NEAR(Game::SCREEN_SIZE.width, screen.width, 0.5);
        EXPECT_NEAR(Game::SCREEN_SIZE.height, screen.height, 0.5);
        EXPECT_NEAR(Game::SCREEN_SAFE_RIGHT, screen.width, 0.5);
        EXPECT_EQ(Game::SCREEN_GL_SIZE, frame);
        EXPECT_EQ(Game::getInstance().getMode(), GameMode::Release);
        kill();
    }
}

TEST_F(Launch, AnyInsetBecomesAFixedMargin) {
    using Edges = std::array<float, 4>;
    // The edges are left, bottom, right and top. In the last case the left inset of 8 becomes 60,
    // and the right edge moves from 628 to 580, which is 60 short of 640.
    const std::pair<Rect, Edges> cases[]{{{{0, 0}, {640, 1136}}, {0, 0, 640, 1136}},
                                         {{{0, 34}, {640, 1058}}, {0, 60, 640, 1092}},
                                         {{{8, 0}, {620, 1139}}, {60, 0, 580, 1076}}};
    for (const auto& [area, edges] : cases) {
        boot();
        director().getView().setSafeAreaRect(area);
        // Called for its effect alone, after the rectangle is set, because the margins are read
        // right below.
        Game::getInstance();
        EXPECT_EQ(
            (Edges{Game::SCREEN_SAFE_LEFT, Game::SCREEN_SAFE_BOTTOM, Game::SCREEN_SAFE_RIGHT, Game::SCREEN_SAFE_TOP}),
            edges);
        kill();
    }
}

// Each piece of news adds a word to one string, so a single comparison covers content, order and
// count. Progress leaves no word.
struct Recorder : CommonListener, SocialShareListener, PermissionListener, DownloadExpansionListener {
    void onCommonCallback(const std::string& key, const std::string&) override { heard += key + ' '; }
    void onSocialShareSuccess() override { heard += "shared "; }
    void onSocialShareFailed() override { heard += "unshared "; }
    void onPermissionGranted() override { heard += "granted "; }
    void onPermissionDenied() override { heard += "denied "; }
    void onDownloadCompleted() override { heard += "downloaded "; }
    void onDownloadFailed(int state) override { heard += format("failed:%d ", state); }
    void onDownloadProgress(std::int64_t, std::int64_t, std::int64_t, float) override {}

    std::string heard;
};

TEST_F(Launch, ThePlatformsNewsGoesToTheFirstListenerThatClaimsIt) {
    Recorder recorder;
    play();
    Game& platform = Game::getInstance();
    platform.setCommonListener(&recorder);
    platform.setSocialShareListener(&recorder);
    platform.setPermissionListener(&recorder);
    platform.setDownloadExpansionListener(&recorder);

    for (const char* value : {"1", "0"}) platform.onCommonCallback("onGameShare", value);
    platform.onCommonCallback("GameCenter_Rank_any", "1");
    // With no share listener left, the next share result falls through to the common listener,
    // which notes the key itself.
    platform.setSocialShareListener(nullptr);
    platform.onCommonCallback("GameShare", "1");
    for (const int type : {0, 1}) platform.onPermissionUpdated(type, false);
    // Two of these four states leave no word, as does one of the two permission types above.
    for (const int state : {4, 5, 15, 20}) platform.onDownloadStateChanged(state);
    EXPECT_EQ(recorder.heard, "shared unshared GameShare denied downloaded failed:15 ");
}

}  // namespace
}  // namespace quorravel
