/*
 * Carries the game from one scene to the next. Start-up builds the progression managers and
 * registers for callbacks; after that each scene hands itself to `initScene` and is let go by
 * `releaseScene`. The scene registered in between decides, by its tag, whether the timers run and
 * which steps apply. The mode chooses the run record that the rest of the class reads and writes,
 * and with the saved flags it settles which scene a transition leads to.
 */
#include "core/GameManager.h"

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/EndlessGameManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "scenes/EndingScene.h"
#include "scenes/StageSelectScene.h"
#include "services/AdsManager.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr const char* POP_RESET_MESSAGE_KEY = "POP_RESET_MESSAGE_KEY";
constexpr float FADE_SECONDS = 0.3f;

// Takes no arguments, so that an instance can be handed to `call` as it stands. The scene is
// created when the function runs, not when the action is built.
template <class NextScene>
void fadeToScene() {
    director().replaceScene(create<NextScene>(), FADE_SECONDS);
}

// Stages count from 0 and labels from 1: stage 0 reads "1". From `FIRST_CASTLE_STAGE` on, all
// stages share one leading number and count up after the dash, the first of them ending in "-1".
std::string stageLabel(int stage) {
    if (stage < FIRST_CASTLE_STAGE) return std::to_string(stage + 1);
    return format("%d-%d", FIRST_CASTLE_STAGE + 1, stage - FIRST_CASTLE_STAGE + 1);
}

}  // namespace

// A stage's flags need its number in their keys, so they can't be given their keys in the header
// as the other flags are.
GameManager::GameManager() {
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        stageCleared_[stage] = SavedFlag(format(SaveKey::STAGE_CLEARED, stage));
        openingWatched_[stage] = SavedFlag(format(SaveKey::OPENING_WATCHED, stage));
        endingWatched_[stage] = SavedFlag(format(SaveKey::ENDING_WATCHED, stage));
    }
}

bool GameManager::init() {
    // These read their tables as they are built, which is better done now than in the middle of a scene.
    SkillManager::getInstance();
    ItemManager::getInstance();
    WeaponManager::getInstance();
    AchievementManager::getInstance();

    Game::getInstance().setGameCenterListener(this);
    Game::getInstance().setSocialShareListener(this);
    AdsManager::getInstance().setAdsVideoListener(this);
    AdsManager::getInstance().setAdsInterstitialListener(this);
    return true;
}

bool GameManager::initManager() {
    TutorialManager::getInstance().init();
    DailyManager::getInstance().init();
    return EndlessGameManager::getInstance().initManager();
}

// A repeated call with the same mode stops at the exchange, so the managers hear only of changes.
// `leaveMode` puts the mode back to `None`, and entering the same mode again then tells them anew.
void GameManager::initGameMode(CurrentGameMode mode) {
    if (std::exchange(mode_, mode) == mode) return;
    SkillManager::getInstance().setGameMode(mode);
    AchievementManager::getInstance().setGameMode(mode);
    WeaponManager::getInstance().setGameMode(mode);
}

bool GameManager::leaveMode(CurrentGameMode mode) {
    if (mode_ != mode) return false;
    mode_ = CurrentGameMode::None;
    return true;
}

// Anything but endless mode, `None` included, works on the normal run.
RunRecord& GameManager::run() {
    return isEndlessMode() ? EndlessGameManager::getInstance().getRun() : normalRun_;
}

const RunRecord& GameManager::run() const {
    return isEndlessMode() ? EndlessGameManager::getInstance().getRun() : normalRun_;
}

void GameManager::initScene(Node* scene, BoardManager* board) {
    if (!scene) return;
    scene_ = scene;
    board_ = board;
    // Whichever way the results of a give-up were left, a new scene holds no battle that was given up.
    battleGivenUp_ = false;
    // Reads the tag through `scene_`, which must therefore be set by now.
    timerUpdateEnabled(isSceneOfType(SCENE_TYPE::Stage));
    UIManager::getInstance().getAllUIElement(nullptr, nullptr, scene);
    // The boss is counted as killed only after its stage has let go, when nothing could be saved.
    if (isSceneOfType(SCENE_TYPE::Story)) saveGame();
}

void GameManager::releaseScene() {
    timerUpdateEnabled(false);
    UIManager::getInstance().releaseUIContent();
    WeaponManager::getInstance().releaseUI();
    SkillManager::getInstance().releaseUI();
    scene_ = nullptr;
    board_ = nullptr;
}

// False for every type between scenes, when `scene_` is null.
bool GameManager::isSceneOfType(SCENE_TYPE type) const {
    return scene_ && scene_->getTag() == toInt(type);
}

BoardManager* GameManager::getBoardManager() const {
    return board_;
}

GameScene* GameManager::stageScene() const {
    return dynamic_cast<GameScene*>(scene_.get());
}

// The choice is made now, though the fade waits for the action to run. An owed story goes before a
// saved battle, and endless mode passes both by.
Action GameManager::getSceneTransition() {
    // The story leads on to the results and the castle map, as it would have from the stage.
    if (clearStoryOwed_ && !isEndlessMode()) return call(fadeToScene<EndingScene>);
    if (!battleSaved_ && !isEndlessMode()) return call(fadeToScene<StageSelectScene>);

    // The highest round count a save can hold: the stage's own rounds plus those of every
    // continue.
    const int longest = STAGE_ROUNDS[enteredStage()] + CONTINUES_PER_RUN * CONTINUE_ROUNDS;
    normalRun_.round = TutorialManager::getInstance().isTutorialStarting()
                           ? TUTORIAL_ROUNDS
                           : DataManager::getInstance().loadInRange(SaveKey::ROUND, 0, 0, longest);
    return call(fadeToScene<GameScene>);
}

// Empty until a game has begun. Only the line for a saved battle has a place for the stage's
// label.
std::string GameManager::getEnteringSceneNotice() const {
    if (!gameBegun_) return {};
    const std::string line = GameDataManager::getInstance().getText("TITLE_SCENE_TEXT_DATA", battleSaved_ ? 0 : 1);
    return battleSaved_ ? format(line, stageLabel(stage_)) : line;
}

void GameManager::reset() {
    ++resetLevel_;
    normalRun_.coins = 0;
    normalRun_.round = 0;
    normalRun_.clearResults();
    highestScore_ = score_ = 0;
    continued_ = newRecord_ = false;
    stage_ = 0;
    for (SavedFlag& cleared : stageCleared_) cleared.set(false);

    WeaponManager::getInstance().resetData();
    if (board_) board_->resetBoard();
    SkillManager::getInstance().resetData();
    SkillManager::getInstance().upgradeSkill(SkillType::Passive, PassiveSkill::Coffin);
    unschedule(SPEED_UP_UPDATE_KEY);
    // Must come before `releaseScene`, since nothing is saved without a registered scene.
    saveGame();
    releaseScene();
    // The castle map registers only after the fade has begun, so the message is tried on every
    // frame until then.
    schedule(POP_RESET_MESSAGE_KEY, EVERY_FRAME, [this] { resetPop(); });
    fadeToScene<StageSelectScene>();
}

// Returns without effect until the castle map is registered, then shows the message once and ends
// its own timer.
void GameManager::resetPop() {
    if (!isSceneOfType(SCENE_TYPE::CastleMap)) return;
    UIManager::getInstance().popMessage({"Test Reset", "", "", "Attack + 1", "Reset Level + 1", "Diamond + 20"});
    unschedule(POP_RESET_MESSAGE_KEY);
}

}  // namespace quorravel
