/*
 * Checks what a watched video pays and what is reported about it. The fixture enters the first
 * stage, and watch() asks for a video and runs the game until the simulated phone has played it.
 * The phone can be told how an ad ends, or be made to raise single callbacks, so that closes and
 * rewards arrive in odd orders. The last two tests use the same fixture for rankings and sharing.
 */
#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "progression/DailyManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

using Events = std::vector<std::string>;

struct Videos : StateTest {
    Videos() {
        play();
        DailyManager::getInstance().cancelSchedule();
        game().setStage(0);
        enter(SCENE_TYPE::Stage);
    }
    void watch(VideoType purpose) {
        game().watchVideo(purpose);
        // Gives the ad time to end and its reward time to arrive; without this the checks would
        // come too early.
        host->seconds(2.5f);
    }
    const Events& events() { return host->phone().trackedEvents(); }
};

TEST_F(Videos, DiamondsAreSavedTogetherWithTheirNewWait) {
    host->seconds(602);
    ASSERT_TRUE(game().isDiamondRewardEnabled());
    watch(VideoType::ShopDiamonds);
    EXPECT_FALSE(game().isDiamondRewardEnabled());
    EXPECT_EQ(events(), Events{"movShopDiamond"});

    // There is no saveGame() before this, so the payment has to have saved the diamonds and the
    // new wait itself.
    relaunch();
    EXPECT_EQ(game().getDiamond(), 3);
    EXPECT_GE(game().getDiamondAdsTimeMin(), 9);
}

// The time in the stage is at most 2.5 + 300 + 295 = 597.5 seconds at the first check and passes
// 600 before the second. The 400 seconds on the map do not count.
TEST_F(Videos, ASpeedUpLastsTenMinutesInTheStage) {
    watch(VideoType::SpeedUp);
    host->seconds(300);
    enter(SCENE_TYPE::CastleMap);
    host->seconds(400);
    enter(SCENE_TYPE::Stage);
    host->seconds(295);
    EXPECT_EQ(game().getThrowMagnitude(), WeaponMagnitudeLevel::Fast);
    host->seconds(10);
    EXPECT_EQ(game().getThrowMagnitude(), WeaponMagnitudeLevel::Normal);
}

TEST_F(Videos, AContinueReportsHowManyAreLeft) {
    for (int i = 0; i < 2; ++i) watch(VideoType::Continue);
    visitTitle(CurrentGameMode::Endless);
    watch(VideoType::Continue);
    // The number is what remains of four, and endless mode has its own four.
    EXPECT_EQ(events(), (Events{"movContinue3", "movContinue2", "movEndlessContinue3"}));
}

TEST_F(Videos, HalfTheStageCoinsAreAddedAndKept) {
    game().addCoin(1000, true);
    enter(SCENE_TYPE::Story);
    watch(VideoType::StageClearCoins);
    visitTitle();
    // Half of 1000 goes to the purse, while the stage coins stay as they were, so the bonus does
    // not feed the score.
    EXPECT_EQ(std::pair(game().getCoin(), game().getStageCoin()),
              (std::pair<TrillionNumber, TrillionNumber>(1500, 1000)));
}

TEST_F(Videos, AnAdThatIsClosedFailsOrNeverComesPaysNothingThenOrLater) {
    // A reward that works, before and after the three ads without one. The later one must pay for
    // its own purpose and not for the diamonds still asked for before it.
    watch(VideoType::AllKillReward);
    for (const AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail, AdOutcome::None}) {
        host->phone().setAdOutcome(outcome);
        watch(VideoType::ShopDiamonds);
    }
    host->phone().setAdOutcome(AdOutcome::Reward);
    watch(VideoType::AllKillReward);
    EXPECT_EQ(game().getDiamond(), 0);
    EXPECT_EQ(events(), (Events{"movAllKill", "movAllKill"}));
}

TEST_F(Videos, ACloseWithoutAStartPaysOnlyWhenItsOwnRewardCame) {
    // Ends with a reward in the normal way, which must not count for the ads that follow.
    watch(VideoType::SpeedUp);
    // A network that shows its ad without a word and then reports only how it ended.
    for (const char* show :
         {"showAdxVideo", "showFluctVideo", "showATVideo", "showAdmobInterstitial", "showATInterstitial"}) {
        host->phone().setAnswer(show, {});
    }
    const auto endsWith = [&](std::vector<const char*> natives) {
        game().watchVideo(VideoType::ShopDiamonds);
        for (const char* native : natives) host->phone().raise(native);
        host->seconds(1);
    };
    // A close alone pays nothing, for a video or an interstitial. Only the third try, where a
    // reward comes before the close, brings the three diamonds.
    endsWith({"onAdsVideoClosed"});
    endsWith({"onAdsInterstitialClosed"});
    EXPECT_EQ(game().getDiamond(), 0);
    endsWith({"onAdsVideoReward", "onAdsVideoClosed"});
    EXPECT_EQ(game().getDiamond(), 3);
    EXPECT_EQ(events(), (Events{"movSpeedUp", "movShopDiamond"}));
}

using Social = Videos;

// The number is read out of " 12th" despite the space and the ending. A rank of -1 stands for
// none, and getting ready for a new one clears the old.
TEST_F(Social, ARankFromTheJavaSideReachesItsMode) {
    Game::getInstance().onCommonCallback("GameCenter_Rank_quorravel_round_ranking", " 12th");
    EXPECT_EQ(game().getGameCenterRanking(CurrentGameMode::Endless), 12);
    EXPECT_EQ(game().getGameCenterRanking(CurrentGameMode::Normal), -1);
    game().getGameCenterRankingReady(CurrentGameMode::Endless);
    EXPECT_EQ(game().getGameCenterRanking(CurrentGameMode::Endless), -1);
}

TEST_F(Social, SharingHandsOverAScreenshot) {
    game().share();
    const JavaArguments info = host->phone().callsOf("setGameShareInfo").back().arguments;
    EXPECT_EQ(std::get<std::string>(info[0]), "look");
    // The path has to lead to a finished picture by the time the phone is called, 640 wide like
    // the screen.
    EXPECT_EQ(Image::decode(readFile(std::get<std::string>(info[3])).value()).value().width, 640);
    EXPECT_EQ(host->phone().callsOf("showGameShare").size(), 1U);
}

}  // namespace
}  // namespace quorravel
