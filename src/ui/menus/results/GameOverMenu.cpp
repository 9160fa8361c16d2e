/*
 * Runs the end of a run in up to two pages: an offer to continue, if one is available, and the
 * results. Giving up the offer leads to the results, while closeMenu() fades the menu out without
 * them. dropPage() brings in both pages and replaces frame_, so a page's pieces can be added only
 * after it. The results then follow the inherited sequence, whose last step holds the buttons that
 * change the scene.
 */
#include "ui/menus/results/GameOverMenu.h"

#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "scenes/LoadingScene.h"
#include "scenes/StageSelectScene.h"
#include "scenes/TitleScene.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr const char* MY_GAME_OVER_COUNTING_KEY = "MY_GAME_OVER_COUNTING_KEY";
constexpr int HINT_COUNT = 9;

// In a stage getRound() is subtracted from the stage's total: with 30 rounds and getRound() at 12,
// 18 were played. In endless mode it is the number played itself.
std::int64_t roundsPlayed() {
    const GameManager& game = GameManager::getInstance();
    return game.isEndlessMode() ? game.getRound() : STAGE_ROUNDS.at(game.getStage()) - game.getRound();
}

}  // namespace

GameOverMenu::GameOverMenu()
    : ResultSheet(MY_GAME_OVER_COUNTING_KEY, GameManager::getInstance().getCurrentGameMode()) {}

void GameOverMenu::setup() {
    Shield::behind(this);
    if (GameManager::getInstance().isContinueAvailable()) {
        continueSetup();
    } else {
        showResults();
    }
}

void GameOverMenu::dropPage(const char* picture, std::function<void()> onArrived) {
    frame_ = addSprite(this, picture, Anchor::Center, {0, safeHeight()});
    frame_->setCascadeOpacityEnabled(true);
    // The menu takes the size of its page, because the layout code that follows measures with the
    // menu's own width() and height().
    setContentSize(frame_->getContentSize());
    frame_->runAction(sequence(slideDown(0.3f), call(std::move(onArrived))));
}

// The offer to continue.

void GameOverMenu::continueSetup() {
    playSfx(SOUND_SFX_UI_GAME_CONTINUE);
    dropPage("UI/bg_continue.png", [this] { btnControl(true); });
    const float middle = width() / 2;
    addSprite(frame_, "UI/continue_00.png", Anchor::Bottom, {middle, 60})
        ->runAction(repeatForever(animate("UI/continue_%02d.png", 0, 1, 0.2f)));

    auto* goOn =
        buttons_.add(addButton(frame_, "UI/btn_show", Anchor::Center, {middle, 180}, [this] { continueCallback(); }));
    buttons_.add(addButton(frame_, "UI/btn_giveup", Anchor::Center, below(goOn, 0), [this] { closeContinue(); }));
    // Has to come after both buttons have joined the group. They are turned on by the callback
    // above, once the page has landed.
    btnControl(false);

    const auto left = GameManager::getInstance().getGameContinueAvailableCounts();
    addText(frame_, format(gameText("GAME_OVER_TEXT_DATA"), left), 20, Anchor::Left,
            goOn->getPosition() + Vec2{goOn->width() / 2 + 10, 0})
        ->setTextColor("count", Color::ORANGE);
    // Picks one of the hints 0 to 8, so HINT_COUNT must not exceed the number of texts under this
    // key.
    auto* hint = addText(frame_, gameText("GAME_OVER_HINT", randomBelow(HINT_COUNT)), 25, Anchor::Center, {middle, 35});
    shrinkToWidth(hint, width() - 50);
}

void GameOverMenu::closeContinue() {
    btnControl(false);
    // The group must let go of the old page's buttons before the frame takes them away, since the
    // results fill the same group again.
    buttons_.clear();
    frame_->removeFromParent();
    showResults();
}

void GameOverMenu::showResults() {
    // The results are laid out first: they show the run that is over from now on, whether it was given up or had no
    // continue left.
    gameOverSetup();
    GameManager::getInstance().giveUp();
}

void GameOverMenu::closeMenu() {
    btnControl(false);
    buttons_.clear();
    frame_->runAction(fadeOut(0.5f));
    // The removal waits 0.1 seconds longer than the frame's fade, so the menu is not taken away
    // while the frame still shows.
    runAction(sequence(delay(0.6f), removeSelf()));
}

// The results.

void GameOverMenu::gameOverSetup() {
    const GameManager& game = GameManager::getInstance();
    // The sequence starts when the page lands. A tap during the slide may start it earlier, and
    // this call then does nothing.
    dropPage("UI/bg_result.png", [this] { startSequence(); });
    const float column = width() / 2 + 120;
    addRank({column, height() - 139});

    const std::int64_t played = roundsPlayed();
    auto* rounds = addCounter(played, Anchor::BottomRight, {column, height() - 180});
    // The counter fades in showing "0" instead of the usual "00", and then counts up to the rounds
    // played.
    addStep({{rounds}, FADE_SECONDS, rounds, played, "0"});

    std::vector<Piece> record;
    if (game.isHighestRound()) {
        // The picture's right edge lies 10 left of the number: a number 40 wide puts it 50 left of
        // the column. This works because the number is already laid out with its final digits.
        const Vec2 place = rounds->getPosition() + Vec2{-10 - rounds->width(), 5};
        record.emplace_back(addSprite(frame_, "UI/txt_new.png", Anchor::BottomRight, place), 0.3f);
    }
    addTotals(rounds->getPosition() - Vec2{0, 50}, std::move(record));

    // Outside CurrentGameMode::None the button is still made but stays hidden, because the share
    // button is placed by it.
    addVideoButton(stageCoin_->getPosition() + Vec2{100, -70}, 30, game.getCurrentGameMode() == CurrentGameMode::None,
                   [this] { watchVideo(); });
    addShareButton(Anchor::Top);
    addLeaveButtons();
    allowSkipping();
}

void GameOverMenu::addLeaveButtons() {
    const auto addLeaveButton = [this](const char* look, Vec2 position) {
        return buttons_.add(addButton(frame_, look, Anchor::Right, position, [this] { backStageCallback(); }));
    };
    if (!GameManager::getInstance().isEndlessMode()) {
        addWayOut({addLeaveButton("UI/btn_select", {width() / 2 + 50, 120})});
        return;
    }
    auto* title = addLeaveButton("UI/btn_titleback", {width() / 2 + 25, 50});
    auto* retry =
        buttons_.add(addButton(frame_, "UI/btn_endless_retry", Anchor::Right, {}, [this] { gameOverCallback(); }));
    // Placed only now, since its distance from the title button depends on its own height, which
    // is known once it exists.
    retry->setPosition(title->getPosition() + Vec2{0, retry->height() + 10});
    addWayOut({title, {retry, 0.1f}});
}

// Runs once per menu, also when a tap starts the sequence before the page has landed.
void GameOverMenu::onSequenceStarted() {
    playSfx(SOUND_SFX_UI_GAME_OVER);
}

void GameOverMenu::gameOverCallback() {
    btnControl(false);
    GameManager& game = GameManager::getInstance();
    game.gameOver(false);
    game.releaseScene();
    game.resetGameTimer();
    // Here UIManager lets go of the menu, whereas backStageCallback() shrinks the menu and removes
    // it itself.
    UIManager::getInstance().releaseGameOverMenu();
    director().replaceScene(create<LoadingScene>(), 0.4f);
}

void GameOverMenu::backStageCallback() {
    btnControl(false);
    GameManager& game = GameManager::getInstance();
    game.gameOver(false);
    showGameOverNotice();
    game.releaseScene();
    // The mode is read after gameOver() and releaseScene(), so neither may change it, or the wrong
    // scene would open.
    if (game.isEndlessMode()) {
        director().replaceScene(create<TitleScene>(), 0.4f);
    } else {
        director().replaceScene(create<StageSelectScene>(), 0.4f);
    }
    // The menu shrinks away in 0.1 seconds, well within the 0.4 seconds given to the change of
    // scene.
    runAction(sequence(scaleTo(0.1f, 0), removeSelf()));
}

void GameOverMenu::showGameOverNotice() {
    if (GameManager::getInstance().isGameOverNoticeShow()) UIManager::getInstance().popGameOverNotice();
}

}  // namespace quorravel
