#include "core/Game.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "save/DataManager.h"
#include "services/Fixtures.h"
#include "services/Listeners.h"
#include "services/Plugins.h"

namespace quorravel {
namespace {

struct ScriptedServices : GameServicesPlugin {
    void init(GameServicesListener& target) override { listener = &target; }
    bool isConnected() const override { return connected; }
    bool isSignedIn() const override { return signedIn; }
    void signIn() override { requests += "signIn "; }
    void submitScore(Text board, long score) override { requests += format("submit(%s,%d) ", board, score); }
    void showLeaderboard(Text board) override { requests += "show(" + board + ") "; }
    void showAchievements() override { requests += "achievements "; }
    void getPlayerCenteredScores(Text board, int span, int collection, int entries) override {
        requests += format("rank(%s,%d,%d,%d) ", board, span, collection, entries);
    }

    GameServicesListener* listener = nullptr;
    bool connected = false;
    bool signedIn = false;
    std::string requests;
};

class GameServices : public ServicesTest, GameCenterListener, SocialShareListener, StoreReviewListener {
protected:
    GameServices() {
        start(R"({"storeUrl": "https://store.test"})");
        plugins().gameServices = services;
        app().setGameCenterListener(this);
        app().setSocialShareListener(this);
        app().setStoreReviewListener(this);
    }

    static Game& app() { return Game::getInstance(); }
    void onGameCenterRankRetrieved(Text board, int rank) override { heard += format("%s=%d ", board, rank); }
    void onSocialShareSuccess() override { heard += "shared "; }
    void onSocialShareFailed() override { heard += "unshared "; }
    void onStoreReviewAccepted() override { heard += "accepted "; }
    void onStoreReviewDeclined() override { heard += "declined "; }

    std::shared_ptr<ScriptedServices> services = std::make_shared<ScriptedServices>();
    std::string heard;
};

TEST_F(GameServices, SignedOutPlayerIsAskedToSignInFirst) {
    const auto useEverything = [&] {
        app().postLeaderboardScore("b", 7);
        app().showLeaderboard("b");
        app().showLeaderboard("b", true);
        app().showAchievements();
        app().getLeaderboardRanking("b");
        return std::exchange(services->requests, "");
    };
    EXPECT_EQ(useEverything(), "signIn submit(b,7) signIn signIn signIn rank(b,2,2,1) ");
    services->signedIn = true;
    EXPECT_EQ(useEverything(), "submit(b,7) show(b) show() achievements rank(b,2,2,1) ");

    EXPECT_TRUE(app().isSignedInGameCenter());
    services->connected = true;
    EXPECT_FALSE(app().isSignedInGameCenter());

    services->signedIn = false;
    phone().setAnswer("isChinaRelease", true);
    app().submitScore("b", 7);
    app().postLeaderboardScore("b", 7);
    EXPECT_EQ(services->requests, "");
}

TEST_F(GameServices, OnlyASingleNumericRankIsPassedOn) {
    ASSERT_TRUE(services->listener);
    for (const char* reply : {R"([{"rank": 12.9}])", R"([{"rank": 1}, {"rank": 2}])", R"([{"rank": "3"}])", "[4]", "[]",
                              R"({"rank": 5})", "rubbish", R"([{"rank": 1e99}])"}) {
        services->listener->onPlayerCenteredScores("b", 2, 2, reply);
    }
    EXPECT_EQ(heard, "GameCenter_Rank_b=12 GameCenter_Rank_b=2147483647 ");
}

TEST_F(GameServices, SavedGameIsTakenOnlyWithoutAnError) {
    const SavedGame good{"slot", R"({"a": 1})"}, bad{"slot", R"({"a": 2})"};
    app().onLoadGameData(&good, "");
    app().onLoadGameData(&bad, "offline");
    app().onLoadGameData(nullptr, "");
    EXPECT_EQ(DataManager::getInstance().getCloudSave()["a"].asInt(), 1);
}

TEST_F(GameServices, CommonEventsFindTheirListeners) {
    phone().raise("onCommonCallback", {"GameShare", "1"});
    phone().raise("onCommonCallback", {"GameShareMail", "yes"});
    phone().raise("onCommonCallback", {"GameCenter_Rank_b", " 8th"});
    phone().raise("onCommonCallback", {"Other", "1"});
    game->frames();
    EXPECT_EQ(heard, "shared unshared GameCenter_Rank_b=8 ");
}

TEST_F(GameServices, ReviewOpensTheStorePage) {
    app().review();
    app().onRemindLater();
    EXPECT_EQ(game->openedUrls,
              std::vector<std::string>{"https://store.test/store/apps/details?id=com.lindqvale.quorravel"});
    EXPECT_EQ(heard, "accepted declined ");
}

TEST_F(GameServices, SocialPromptComesThreeTimesEverFurtherApart) {
    std::vector<int> days;
    for (int day = 0; day < 20; ++day) {
        if (!commandsOf([] { app().showSocialMediaPromotion(); }).empty()) days.push_back(day);
        calendar().advance(86400);
    }
    EXPECT_EQ(days, (std::vector{1, 3, 6}));
}

}  // namespace
}  // namespace quorravel
