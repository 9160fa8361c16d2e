/*
 * Builds a result sheet as a list of hidden steps and then reveals them in order. uiAnimation()
 * fades a step in and waits, countingAnimation() counts its number if it has one, and nextStep()
 * moves step_ on until finish() turns the buttons on. A tap takes the shortcut through skip(),
 * which ends in finish() too. The subclass must set frame_ before adding pieces, and add its steps
 * before the sequence starts, because uiAnimation() reads the current step unchecked.
 */
#include "ui/menus/results/ResultSheet.h"

#include "core/GameManager.h"
#include "services/AudioManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

// Marks the wait between steps, so that skip() can cancel it alone.
constexpr int SEQUENCE_TAG = 1;
constexpr float ROW_PITCH = 35;

// Pads to two digits: 7 shows as "07", while 123 stays as it is.
void showCount(DigitLabel* counter, std::int64_t value) {
    counter->setString(format("%02lld", value));
}

void tick(DigitLabel* counter) {
    counter->runAction(AudioManager::getInstance().playSfxWithAction(SOUND_SFX_UI_GAME_CLEAR_MONEY, FRAME_SECONDS));
}

// Meant for pieces anchored at their right edge: one at x 200 that is 30 wide gives 165, a gap of
// 5.
Vec2 leftOf(const Node* piece) {
    return piece->getPosition() - Vec2{piece->width() + 5, 0};
}

}  // namespace

// Laying out.

void ResultSheet::addStep(Step step) {
    for (const Piece& piece : step.pieces) {
        piece.node->setVisible(false);
        // Opacity has to start at zero for the later fade in; being invisible as well keeps the
        // piece hidden until its step.
        piece.node->setOpacity(0);
    }
    steps_.push_back(std::move(step));
}

DigitLabel* ResultSheet::addCounter(std::int64_t value, Vec2 anchor, Vec2 position) {
    auto* counter = addDigits(frame_, {}, anchor, position);
    showCount(counter, value);
    return counter;
}

void ResultSheet::addRank(Vec2 position) {
    // The dashes stay until update() finds a rank.
    rank_ = addDigits(frame_, "---", Anchor::BottomRight, position);
    auto* button = buttons_.add(addButton(frame_, "UI/btn_ranking_result", Anchor::BottomLeft, position + Vec2{5, 0},
                                          [this] { showLeaderBoard(); }));
    addStep({{rank_, button}});
}

void ResultSheet::addTotals(Vec2 top, std::vector<Piece> withFirstRow) {
    const GameManager& game = GameManager::getInstance();
    Vec2 row = top;
    int caption = 0;
    for (const std::int64_t total : {game.getMonsterKilledNumber(), game.getStageGetWeapon(), game.getStagePartner()}) {
        auto* counter = addCounter(total, Anchor::Right, row);
        // The first pass takes the extra pieces and leaves an empty list for the other rows.
        auto pieces = std::exchange(withFirstRow, {});
        pieces.emplace_back(counter);
        pieces.emplace_back(
            addText(frame_, gameText("GAME_RESULT_TEXT_DATA", caption++), 24, Anchor::Left, row + Vec2{5, 0}));
        addStep({std::move(pieces), FADE_SECONDS, counter, total});
        row.y -= ROW_PITCH;
    }

    // Three rows of 35 have been laid out, so the time stands 105 below `top`. It is built from
    // right to left, each part placed by the width of the one before, and the minutes therefore
    // appear before the hours.
    auto* minutes = addCounter(game.getPlayTimeMinute(), Anchor::Right, row + Vec2{30, 0});
    addStep({{minutes}, FADE_SECONDS, minutes, game.getPlayTimeMinute()});
    auto* colon = addSprite(frame_, "Number/time_colon.png", Anchor::Right, leftOf(minutes));
    auto* hours = addCounter(game.getPlayTimeHour(), Anchor::Right, leftOf(colon));
    addStep({{colon, hours}, 0.1f, hours, game.getPlayTimeHour()});

    stageCoin_ = addText(frame_, game.getStageCoin().toStringWithUnit(2), 24, Anchor::Center,
                         hours->getPosition() - Vec2{0, 65});
    addStep({{stageCoin_}});
}

void ResultSheet::addVideoButton(Vec2 position, float balloonOffset, bool offered, Callback onClick) {
    videoButton_ = buttons_.add(addButton(frame_, "UI/btn_movie_result", Anchor::Center, position, std::move(onClick)));
    addSprite(videoButton_, "UI/balloon_result.png", Anchor::BottomLeft,
              {videoButton_->width() / 2 - balloonOffset, videoButton_->height() - 10});
    // addStep() hides only the pieces it is given, so a button that is not offered has to be
    // hidden here. Its empty step still takes its usual 0.2 seconds.
    videoButton_->setVisible(false);
    addStep(offered ? Step{{videoButton_}} : Step{});
}

void ResultSheet::addShareButton(Vec2 anchor) {
    // Needs addVideoButton() to have run, even if the video is not offered.
    const Vec2 position = videoButton_->getPosition() - Vec2{0, videoButton_->height() / 2 + 10};
    addStep({{buttons_.add(addButton(frame_, "UI/btn_share", anchor, position, [this] { share(); }))}});
}

void ResultSheet::addWayOut(std::vector<Piece> buttons) {
    addStep({std::move(buttons), FADE_SECONDS + 0.1f});
    // Turns off the buttons gathered so far, so this call belongs at the end of the layout;
    // finish() turns them on.
    btnControl(false);
}

// The sequence.

void ResultSheet::allowSkipping() {
    const auto onTouchBegan = [this](const Touch&) {
        skip();
        // Claiming the touch, together with swallowing it, keeps it from what lies below until
        // finish() replaces the listener.
        return true;
    };
    setTouchListener({.began = onTouchBegan, .swallows = true});
}

void ResultSheet::startSequence() {
    // After a skip step_ is already past the last step, and a second start would read beyond the
    // list.
    if (std::exchange(started_, true)) return;
    onSequenceStarted();
    uiAnimation();
}

void ResultSheet::uiAnimation() {
    const Step& step = steps_[step_];
    for (const Piece& piece : step.pieces) {
        piece.node->setVisible(true);
        piece.node->runAction(fadeIn(piece.fadeSeconds));
    }
    counted_ = 0;
    if (step.counter) step.counter->setString(step.zero);
    runAction(sequence(delay(step.seconds), call([this, counts = step.counter != nullptr] {
                           if (counts) {
                               countingAnimation();
                           } else {
                               nextStep();
                           }
                       })),
              SEQUENCE_TAG);
}

// Calls itself every frame through the schedule. A value of 3 shows 01, 02 and 03 in three calls,
// and the fourth moves on; a value of 0 moves on at once.
void ResultSheet::countingAnimation() {
    const Step& step = steps_[step_];
    tick(step.counter);
    if (counted_ >= step.value) {
        showCount(step.counter, step.value);
        // All steps share this key. Left scheduled, it would go on counting while the next step is
        // still fading in, or reach one without a counter.
        unschedule(countingKey_);
        nextStep();
        return;
    }
    showCount(step.counter, ++counted_);
    if (!isScheduled(countingKey_)) schedule(countingKey_, EVERY_FRAME, [this] { countingAnimation(); });
}

void ResultSheet::nextStep() {
    if (++step_ < steps_.size()) {
        uiAnimation();
    } else {
        finish();
    }
}

void ResultSheet::skip() {
    // A tap may come before the sequence has begun; starting it here still runs
    // onSequenceStarted(). The wait it sets up is cancelled right below.
    startSequence();
    stopActionByTag(SEQUENCE_TAG);
    unschedule(countingKey_);
    // Begins with the current step, whose pieces may be half faded or whose number may be half
    // counted.
    for (; step_ < steps_.size(); ++step_) {
        const Step& step = steps_[step_];
        for (const Piece& piece : step.pieces) {
            // A fade still running would overwrite the full opacity set below.
            piece.node->stopAllActions();
            piece.node->setVisible(true);
            piece.node->setOpacity(255);
        }
        if (step.counter) showCount(step.counter, step.value);
    }
    playSfx(SOUND_SFX_UI_GAME_CLEAR_MONEY);
    finish();
}

void ResultSheet::finish() {
    // Removed first, so that another tap cannot finish the sheet twice.
    setTouchListener({});
    GameManager::getInstance().getGameCenterRankingReady(rankMode_);
    onSequenceFinished();
    btnControl(true);
}

// The finished sheet.

void ResultSheet::update(float /*seconds*/) {
    const int rank = GameManager::getInstance().getGameCenterRanking(rankMode_);
    // Below 1 there is no rank yet, so the next frame asks again; once one is shown, the asking
    // stops.
    if (rank < 1) return;
    rank_->setString(format("%02d", rank));
    unscheduleUpdate();
}

void ResultSheet::requestVideo(VideoType purpose) {
    btnControl(false);
    GameManager::getInstance().watchVideo(purpose);
}

void ResultSheet::updateStageCoin() {
    // While the offer to continue is showing, neither this button nor stageCoin_ has been made
    // yet.
    if (!videoButton_) return;
    videoButton_->setVisible(false);
    // The buttons come back only after the pulse, 0.9 seconds in all.
    stageCoin_->runAction(
        sequence(scaleTo(0.2f, 2), delay(0.5f), scaleTo(0.2f, 1), call([this] { btnControl(true); })));
}

void ResultSheet::showLeaderBoard() {
    playSfx(SOUND_SFX_UI_BUTTON);
    GameManager& game = GameManager::getInstance();
    game.showLeaderBoard(game.getCurrentGameMode());
}

void ResultSheet::share() {
    playSfx(SOUND_SFX_UI_BUTTON);
    GameManager::getInstance().share();
}

}  // namespace quorravel
