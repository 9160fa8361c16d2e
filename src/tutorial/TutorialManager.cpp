/*
 * Moves the tutorial along one counter, step_, which names the step that is due next. Taps, events
 * and timed calls go through nextTutorialStep(), which moves the counter and has the step's rule
 * work on the overlay. The rule in turn may enable or schedule the step after it. Once finish()
 * has cleared starting_, all of these are ignored.
 */
#include "tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "core/SoundNames.h"
#include "core/ZOrder.h"
#include "data/GameDataManager.h"
#include "engine/scene/Director.h"
#include "save/DataManager.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialScript.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr const char* SAVE_GAME_TUTORIAL_FINISHED_KEY = "SAVE_GAME_TUTORIAL_FINISHED_KEY";

TutorialStep after(TutorialStep step) {
    return static_cast<TutorialStep>(toInt(step) + 1);
}

TutorialStep firstEventFrom(TutorialStep step) {
    while (step != TutorialStep::Finished && tutorialRule(step).trigger != TutorialTrigger::Event) step = after(step);
    return step;
}

}  // namespace

bool TutorialManager::init() {
    if (DataManager::getInstance().loadData(SAVE_GAME_TUTORIAL_FINISHED_KEY, false)) {
        starting_ = false;
        step_ = TutorialStep::Finished;
    }
    return true;
}

void TutorialManager::getScene(Scene* scene, BoardManager* board) {
    if (!scene || !starting_) return;
    overlay_ = scene->addAt<TutorialOverlay>(ZOrder::Tutorial, board, GameDataManager::getInstance().getTutorialText());
    step_ = TutorialStep::StageBuilt;
    earlyEvent_.reset();
    monsterHp_ = 1;
}

void TutorialManager::advanceIfWaiting(TutorialStep step) {
    if (!starting_) return;
    if (step != firstEventFrom(step_)) {
        if (isTutorialStepEnabled(step)) nextTutorialStep(step);
    } else if (step == step_) {
        nextTutorialStep(step);
    } else {
        // FirstMonsterKilled, for example, may come while TapToFightFirstMonster is still due. It
        // is kept, and runs right after that tap's step.
        earlyEvent_ = step;
    }
}

void TutorialManager::advanceOnTap() {
    if (isWaitingForTap()) nextTutorialStep(step_);
}

void TutorialManager::nextTutorialStep(TutorialStep step) {
    if (!starting_ || !overlay_ || step != step_) return;
    const TutorialRule& rule = tutorialRule(step);
    // The flag and the counter change before perform(), because its verbs may enable the next step
    // and read getStep() to remember which step they wait for.
    nextStepEnabled_ = false;
    step_ = after(step);
    if (rule.chimes) playSfx(SOUND_SFX_UI_STORY);
    rule.perform(*overlay_);
    // The remembered event needs no reset: the counter moves past it and cannot match it again in
    // this run.
    if (earlyEvent_ == step_) nextTutorialStep(step_);
}

void TutorialManager::finish() {
    starting_ = false;
    DataManager::getInstance().saveData(SAVE_GAME_TUTORIAL_FINISHED_KEY, true);
    auto& game = GameManager::getInstance();
    game.saveGame();
    game.releaseScene();
    game.setStage(0);
    director().replaceScene(create<GameScene>(), 0.4f);
}

bool TutorialManager::isWaitingForTap() const {
    // The enabled test comes first: it fails once the tutorial is over, when step_ is Finished and
    // has no rule to look up.
    return isTutorialStepEnabled(step_) && tutorialRule(step_).trigger == TutorialTrigger::Tap;
}

const BlockButton* TutorialManager::getBlocker() const {
    return overlay_ ? &overlay_->blocker() : nullptr;
}

}  // namespace quorravel
