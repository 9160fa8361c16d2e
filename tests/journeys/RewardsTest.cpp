// The rewarded videos and the result screens.
#include <set>

#include "services/AudioManager.h"
#include "support/MenuJourney.h"
#include "ui/menus/bars/SpeedUp.h"
#include "ui/menus/results/GameClearMenu.h"
#include "ui/menus/results/GameOverMenu.h"
#include "ui/menus/rewards/AllKillPopDialog.h"

namespace quorravel {
namespace {

// Plays through the rewarded videos and the sheets that end a battle, pressing buttons by their
// pictures and reading the results from the game manager. The fixture brings about the starting
// situations, such as a lost battle or free diamonds, and holds the checks that several tests
// share: a video that fails before it pays, a menu that vanishes under its video, and a result
// sheet skipped at many moments. Expected totals are worked out before the step that pays, because
// paying changes the values they come from. Several tests relaunch the game at the end to see that
// the outcome was saved.
constexpr const char* WATCH = "UI/btn_get_diamond3_off.png";
constexpr const char* CONTINUE = "UI/btn_show_off.png";
constexpr const char* GIVE_UP = "UI/btn_giveup_off.png";
constexpr const char* COIN_VIDEO = "UI/btn_movie_result_off.png";
constexpr const char* LEAVE_DEFEAT = "UI/btn_select_off.png";
constexpr const char* LEAVE_VICTORY = "UI/btn_go_off.png";
/// Long enough for the stand-in's ad and for what follows it.
constexpr float VIDEO_SECONDS = 4;

class Rewards : public MenuJourney {
protected:
    /// Every way for a video not to pay must leave its button as it was. Then one pays.
    void watchAfterFailures(const std::string& button, const std::function<bool()>& paid) {
        for (const AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail}) {
            game->phone().setAdOutcome(outcome);
            press(button, VIDEO_SECONDS);
            ASSERT_FALSE(paid());
        }
        game->phone().setAdOutcome(AdOutcome::Reward);
        tapTwice(button);
        game->seconds(VIDEO_SECONDS);
        EXPECT_TRUE(paid());
    }

    void waitForFreeDiamonds() {
        // The calendar moves while the game is in the background, so the game meets the later time
        // when it returns.
        game->background();
        calendar().advance(700);
        game->foreground();
        ASSERT_TRUE(game->runUntil([] { return manager().isDiamondRewardEnabled(); }));
    }

    void loseTheBattle() {
        ASSERT_TRUE(layOut(*game, {.monsters = monsterAt(1, 0)}));
        aimAndThrow(*game, {0.1f, 1});
        ASSERT_TRUE(game->runUntil([&] { return count<GameOverMenu>() == 1; }, 120));
    }

    /// Kills the game, launches it anew and goes on from the title, as a player would.
    void comeBackThroughTheTitle(CurrentGameMode mode) {
        // The qualified name is needed: inside the class, the bare name would find this method and
        // not the free function.
        ASSERT_TRUE(quorravel::comeBackThroughTheTitle(game, sandbox.options(), mode));
        // Either scene may follow the title, depending on whether a battle was kept to go on with.
        // Waiting for the scene change to end as well lets the caller use the scene straight away.
        ASSERT_TRUE(game->runUntil([this] {
            const std::string scene = game->sceneName();
            return (scene == "StageSelectScene" || scene == "GameScene") && !director().isChangingScene();
        }));
    }

    void offerAllKillVideo() {
        // The callback counts in closings, which lets a test see that a dialog reports its end
        // exactly once.
        ui().popRoundClearReward(AllKillKind::CoinsWithVideo, [this] { ++closings; });
    }

    /// Presses the button of a menu, takes the menu away while the video plays, and lets the video end.
    void watchWithout(const char* button, const char* menuPicture) {
        press(button, 0.1f);
        // The picture may lie deep inside the menu, so the climb goes up to the direct child of
        // the stage scene and the whole menu is removed with it.
        Node* menu = game->findImage(menuPicture);
        while (menu->getParent() != stageScene()) menu = menu->getParent();
        menu->removeFromParent();
        game->seconds(VIDEO_SECONDS);
    }

    /// The effects that play at some moment of the next so many seconds.
    std::set<std::string> effectsWithin(float seconds) {
        std::set<std::string> heard;
        const auto& playing = AudioManager::getInstance().getPlaying(AudioType::Effect);
        // Listening at every frame catches effects that are over before the time is up. The first
        // look comes before any frame passes, so an effect already playing at the call counts too.
        for (float played = 0; played <= seconds; played += FRAME_SECONDS) {
            for (const SmartAudio& effect : playing) heard.insert(effect.name);
            game->frames();
        }
        return heard;
    }

    /// Each visible piece of the result sheet, with its text and its opacity.
    std::vector<std::string> sheet() const {
        std::vector<std::string> pieces;
        const Node* menu = game->find<ResultSheet>();
        for (const Node* node : game->visibleNodes()) {
            // A node belongs to the sheet if the climb through its parents meets the sheet, which
            // includes the sheet itself. Without a sheet every climb ends at null and the list
            // stays empty.
            const Node* above = node;
            while (above && above != menu) above = above->getParent();
            if (!above) continue;
            pieces.push_back(
                format("%s %s %d", node->getImageName(), node->getShownText(), node->getDisplayedOpacity()));
        }
        return pieces;
    }

    /// Taps at every third frame of a sheet's sequence, each time on a new sheet, and expects what patience gives.
    void expectEverySkipToFinishTheSheet(const std::function<void()>& show, int firstFrame, const char* wayOut) {
        manager().timerUpdateEnabled(false);
        for (int i = 0; i < 12; ++i) manager().addMonsterKilled();
        manager().addStagePartner(3);
        show();
        int length = 0;
        // The comma counts each check before it looks at the button, so length ends as the number
        // of checks until the way out could be tapped.
        ASSERT_TRUE(game->runUntil([&] { return ++length, game->canTap(game->findImage(wayOut)); }));
        const auto finished = sheet();
        // The 12 monsters added above must appear as a finished count at full opacity, which shows
        // that the sheet used as the model is complete.
        EXPECT_NE(std::ranges::find(finished, "Number/number_tower_head.png 12 255"), finished.end());

        // With a first frame of 20 and a length of 100, the taps come at frames 20, 23 and so on
        // up to 98.
        for (int frame = firstFrame; frame < length; frame += 3) {
            game->find<ResultSheet>()->removeFromParent();
            show();
            game->frames(frame);
            game->tap({20, 600});
            // The first tap must make the way out touchable at once, with no frame in between. The
            // second tap then checks that a finished sheet is not disturbed by another.
            EXPECT_TRUE(dynamic_cast<Widget&>(*game->findImage(wayOut)).isTouchable()) << frame;
            game->tap({20, 600});
            game->seconds(1);
            ASSERT_EQ(sheet(), finished) << frame;
        }
    }

    // GoogleTest builds a new fixture for each test, so the count starts from zero every time.
    int closings = 0;
};

TEST_F(Rewards, TheShopsVideoPaysThreeDiamondsAndThenHasToBeWaitedFor) {
    waitForFreeDiamonds();
    const int diamonds = manager().getDiamond() + 3;
    open("UI/btn_shop_off.png");
    watchAfterFailures(WATCH, [&] { return manager().getDiamond() == diamonds; });
    press(OK);
    // The offer stays on show after it has paid, but cannot be taken again until the wait is over.
    EXPECT_FALSE(game->canTap(game->findImage(WATCH)));
    waitForFreeDiamonds();
    game->frames();
    EXPECT_TRUE(game->canTap(game->findImage(WATCH)));

    relaunch();
    EXPECT_EQ(manager().getDiamond(), diamonds);
}

TEST_F(Rewards, TheSpeedUpsVideoSwapsTheButtonForACountdown) {
    ui().enableSpeedUpBtn(true);
    open("UI/btn_speedup_off.png");
    watchAfterFailures("UI/btn_speedup_yes_off.png",
                       [] { return manager().getThrowMagnitude() == WeaponMagnitudeLevel::Fast; });
    EXPECT_EQ(count<SpeedUpPop>(), 0u);
    EXPECT_FALSE(shows("UI/btn_speedup_off.png"));
    // Matches on the first digits only, so the exact second at which the countdown is read does
    // not matter.
    EXPECT_TRUE(game->findText("09:5"));
}

TEST_F(Rewards, TheWaitForTheFirstSpeedUpGoesOnFromOneSittingToTheNext) {
    const auto offered = [this] { return game->canTap(game->findImage("UI/btn_speedup_off.png")); };
    game->seconds(150);
    ASSERT_FALSE(offered());
    saveAndRelaunch();
    EXPECT_FALSE(offered());
    // The 150 seconds before the relaunch must count. A wait begun anew would not be over within
    // 30 more, since 150 were not enough the first time.
    EXPECT_TRUE(game->runUntil(offered, 30));
}

TEST_F(Rewards, AVideoWhoseMenuHasGoneStillPays) {
    waitForFreeDiamonds();
    const int diamonds = manager().getDiamond();
    open("UI/btn_shop_off.png");
    watchWithout(WATCH, "UI/bg_menu.png");
    EXPECT_EQ(manager().getDiamond(), diamonds + 3);
    press(OK);

    ui().popSpeedUpMessage(nullptr);
    watchWithout("UI/btn_speedup_yes_off.png", "UI/bg_speed_up.png");
    EXPECT_EQ(manager().getThrowMagnitude(), WeaponMagnitudeLevel::Fast);

    // One bonus is paid when the dialog opens and the other by the video. The sum is taken first
    // because opening the dialog already changes the coins.
    const TrillionNumber doubled = manager().getCoin() + manager().getAllKillBonusCoin() * 2.0f;
    offerAllKillVideo();
    watchWithout(WATCH, "UI/bg_dialog_all_kill_movie.png");
    EXPECT_EQ(manager().getCoin(), doubled);
}

TEST_F(Rewards, TheAllKillBonusIsPaidOnceDoubledOrNot) {
    const auto coinsWith = [](float bonuses) {
        return manager().getCoin() + manager().getAllKillBonusCoin() * bonuses;
    };
    TrillionNumber expected = coinsWith(2);
    offerAllKillVideo();
    // After a failed video the coins stand one bonus short of the expected two, so the condition
    // is still false.
    watchAfterFailures(WATCH, [&] { return manager().getCoin() == expected; });
    EXPECT_EQ(closings, 1);

    expected = coinsWith(1);
    offerAllKillVideo();
    tapTwice(CLOSE);
    // The dialog has already been told to close, so its video button must no longer add a second
    // bonus.
    tap(game->findImage(WATCH));
    game->seconds(VIDEO_SECONDS);
    EXPECT_EQ(manager().getCoin(), expected);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(count<AllKillPopDialog>(), 0u);
}

TEST_F(Rewards, TheAllKillVideoPaysTheBonusThatItsDialogShowedAndTheCoinsChimeWhenPaid) {
    const char* chime = SOUND_SFX_BUFF[toInt(BuffType::Coins)];
    manager().resetStageCoin();
    manager().addCoin(100'000, true);
    // Read before the dialog opens, since the payment at opening raises what this call returns.
    // The 100,000 stage coins give a bonus of 10,000.
    const TrillionNumber bonus = manager().getAllKillBonusCoin();
    ASSERT_EQ(bonus, 10'000);
    const TrillionNumber coins = manager().getCoin() + bonus;
    offerAllKillVideo();
    EXPECT_EQ(manager().getCoin(), coins);
    EXPECT_TRUE(effectsWithin(0.5f).contains(chime));
    EXPECT_NE(game->findText(bonus.toStringWithUnit(2)), nullptr);
    // Its payment has raised the bonus of the next dialog, but not what this one offers.
    ASSERT_GT(manager().getAllKillBonusCoin(), bonus);
    watchWithout(WATCH, "UI/bg_dialog_all_kill_movie.png");
    EXPECT_EQ(manager().getCoin(), coins + bonus);

    const TrillionNumber paid = manager().getCoin() + manager().getAllKillBonusCoin();
    offerAllKillVideo();
    // Lets the chime of the opening payment fade, so that what is heard next belongs to the
    // closing alone.
    game->seconds(1);
    tapTwice(CLOSE);
    const auto heard = effectsWithin(1);
    EXPECT_TRUE(heard.contains(SOUND_SFX_UI_CLOSE));
    EXPECT_FALSE(heard.contains(chime));
    EXPECT_EQ(manager().getCoin(), paid);
}

TEST_F(Rewards, TheAllKillBonusOnOfferIsKeptWhenThePlayerLeavesTheDialogOpen) {
    const TrillionNumber shown = manager().getCoin() + manager().getAllKillBonusCoin();
    offerAllKillVideo();
    game->seconds(1);
    EXPECT_EQ(manager().getCoin(), shown);
    press("UI/btn_pause_off.png");
    tapTwice("UI/btn_titleback_off.png");
    ASSERT_TRUE(waitForScene(*game, "TitleScene"));
    relaunch();
    // The bonus was paid and saved once when the dialog opened, and neither leaving nor
    // relaunching pays it again.
    EXPECT_EQ(manager().getCoin(), shown);
}

TEST_F(Rewards, AContinuesVideoUsesOneContinueAndPlayGoesOn) {
    loseTheBattle();
    // Counted after the defeat and compared exactly, so a double tap that used up two continues
    // would fail.
    const auto left = manager().getGameContinueAvailableCounts() - 1;
    watchAfterFailures(CONTINUE, [&] { return manager().getGameContinueAvailableCounts() == left; });
    EXPECT_EQ(count<GameOverMenu>(), 0u);
    EXPECT_TRUE(isReadyToAim(*game));
    relaunch();
    EXPECT_EQ(manager().getGameContinueAvailableCounts(), left);
}

TEST_F(Rewards, GivingUpLeadsToTheCastleMapAndInEndlessModeToANewRun) {
    loseTheBattle();
    tapTwice(GIVE_UP);
    // In this mode the defeat sheet has no coin video, unlike the sheet shown when no mode is set.
    EXPECT_FALSE(shows(COIN_VIDEO));
    press(LEAVE_DEFEAT);
    EXPECT_TRUE(waitForScene(*game, "StageSelectScene"));

    begin(CurrentGameMode::Endless);
    loseTheBattle();
    press(GIVE_UP);
    press("UI/btn_endless_retry_off.png");
    EXPECT_TRUE(waitForScene(*game, "LoadingScene"));
}

TEST_F(Rewards, AGiveUpHoldsThoughTheGameIsKilledOnItsResults) {
    // The results show when the player gives up, and at once when no continue is left. Either way the run is over
    // from then on, whether the game is sent to the background first or killed outright.
    const struct {
        const char* name;
        CurrentGameMode mode;
        int continuesTaken;
        bool backgrounded;
    } cases[]{
        {"given up", CurrentGameMode::Normal, 1, true},
        {"given up in endless mode", CurrentGameMode::Endless, 1, true},
        {"no continue left", CurrentGameMode::Normal, CONTINUES_PER_RUN, false},
        {"no continue left in endless mode", CurrentGameMode::Endless, CONTINUES_PER_RUN, false},
    };
    for (const auto& [name, mode, continuesTaken, backgrounded] : cases) {
        SCOPED_TRACE(name);
        begin(mode);
        for (int i = 0; i < continuesTaken; ++i) {
            loseTheBattle();
            press(CONTINUE, VIDEO_SECONDS);
        }
        // Confirms that each video really used a continue, so the next defeat is met with the
        // number that the case names.
        ASSERT_EQ(manager().getGameContinueAvailableCounts(), CONTINUES_PER_RUN - continuesTaken);
        loseTheBattle();
        if (continuesTaken < CONTINUES_PER_RUN) {
            tapTwice(GIVE_UP);
        } else {
            EXPECT_FALSE(shows(GIVE_UP));
        }
        game->seconds(1);
        ASSERT_TRUE(shows("UI/bg_result.png"));
        if (backgrounded) game->background();

        // Every launch after it finds the run over.
        for (int launch = 0; launch < 2; ++launch) {
            comeBackThroughTheTitle(mode);
            EXPECT_EQ(manager().getGameContinueAvailableCounts(), CONTINUES_PER_RUN);
            if (mode == CurrentGameMode::Normal) {
                EXPECT_EQ(game->sceneName(), "StageSelectScene");
                continue;
            }
            // Endless mode has no map to return to, so the player lands in a fresh battle at the
            // first round.
            EXPECT_EQ(manager().getRound(), 1);
            ASSERT_TRUE(settle(*game));
            EXPECT_EQ(count<GameOverMenu>(), 0u);
            EXPECT_TRUE(isReadyToAim(*game));
        }
    }
}

TEST_F(Rewards, ANewScenePlaysABattleThatIsSavedAgainAfterAGiveUpWhoseResultsItLeftBehind) {
    loseTheBattle();
    tapTwice(GIVE_UP);
    game->seconds(1);
    // Not by way of their buttons: straight into a new stage.
    ASSERT_TRUE(enterStageScene(*game));
    aimAndThrow(*game, {0, 1});
    ASSERT_TRUE(settle(*game));
    // Saving must work again in the new battle. If the earlier give-up still held, the title would
    // not lead back to this battle at this round.
    const auto round = manager().getRound();
    game->background();

    comeBackThroughTheTitle(CurrentGameMode::Normal);
    EXPECT_EQ(game->sceneName(), "GameScene");
    EXPECT_EQ(manager().getRound(), round);
}

TEST_F(Rewards, TheStageClearsVideoAddsHalfTheStagesCoinsOnce) {
    manager().resetStageCoin();
    manager().addCoin(1000, true);
    // Half of the 1000 stage coins is 500, added to a total that already contains the 1000.
    const TrillionNumber coins = manager().getCoin() + 500;
    ui().popGameClear();
    watchAfterFailures(COIN_VIDEO, [&] { return manager().getCoin() == coins; });
    press(OK);
    EXPECT_FALSE(shows(COIN_VIDEO));
    press(LEAVE_VICTORY);
    EXPECT_TRUE(waitForScene(*game, "StageSelectScene"));
    relaunch();
    EXPECT_EQ(manager().getCoin(), coins);
}

TEST_F(Rewards, WithNoModeSetTheGameOverSheetOffersTheSameVideo) {
    manager().clearNormalGameMode();
    manager().resetStageCoin();
    manager().addCoin(1000, true);
    const TrillionNumber coins = manager().getCoin() + 500;
    ui().popGameOver();
    press(GIVE_UP);
    watchAfterFailures(COIN_VIDEO, [&] { return manager().getCoin() == coins; });
    press(OK);
    EXPECT_FALSE(shows(COIN_VIDEO));
    EXPECT_TRUE(game->canTap(game->findImage(LEAVE_DEFEAT)));
}

TEST_F(Rewards, ATapAtAnyMomentFinishesTheGameOverSheet) {
    const auto show = [&] {
        ui().popGameOver();
        // Zero seconds of waiting leaves the sheet at its very beginning, so the first skip can
        // come at frame 0.
        press(GIVE_UP, 0);
    };
    expectEverySkipToFinishTheSheet(show, 0, LEAVE_DEFEAT);
}

TEST_F(Rewards, ATapAtAnyMomentAfterItsFadeInFinishesTheStageClearSheet) {
    // Skips start at frame 20 because taps during the fade-in do nothing, as the tap after 5
    // frames below confirms.
    expectEverySkipToFinishTheSheet([] { ui().popGameClear(); }, 20, LEAVE_VICTORY);
    game->find<ResultSheet>()->removeFromParent();
    ui().popGameClear();
    game->frames(5);
    game->tap({20, 600});
    EXPECT_FALSE(shows(LEAVE_VICTORY));
}

}  // namespace
}  // namespace quorravel
