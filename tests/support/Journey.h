#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "host/headless/HeadlessGame.h"
#include "save/DataManager.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "stage/SavedBattle.h"

// Shortcuts for playing the whole game through touches. Those that wait return false when the wait runs out.
//
//     Sandbox sandbox;
//     HeadlessGame game(sandbox.options());
//     ASSERT_TRUE(startStage(game, 2));
//     ASSERT_TRUE(playRound(game, {1, 3}));

namespace quorravel {

/// Until the scene of this class runs and takes touches.
inline bool waitForScene(HeadlessHost& game, const std::string& name, float limitSeconds = 30) {
    return game.runUntil([&] { return game.sceneName() == name && !director().isChangingScene(); }, limitSeconds);
}

/// Makes the save that of a player who is past the opening, the tutorial and the stage's one-time tips.
inline void markPastTutorial() {
    for (const char* key : {"SAVE_GAME_GAME_BEGIN_KEY", "SAVE_GAME_LANGUAGE_SET_KEY", "SAVE_GAME_TUTORIAL_FINISHED_KEY",
                            "SAVE_GAME_GAME_CONTROL_CHANGE_NOTICE_KEY", "SAVE_GAME_POLYGON_MONSTER_NOTICE_KEY",
                            "SAVE_GAME_GAME_OVER_NOTICE_KEY"}) {
        DataManager::getInstance().saveData(key, true);
    }
}

/// Launches to the title as that player.
inline bool launchPastTutorial(HeadlessGame& game) {
    markPastTutorial();
    game.launch();
    return waitForScene(game, "TitleScene");
}

/// Ends the game as a killed process ends, with nothing saved on the way out, and starts a new one on the same save.
inline HeadlessGame& startAgain(std::optional<HeadlessGame>& game, const HeadlessOptions& options) {
    game.reset();
    return game.emplace(options);
}

/// Goes on from the title as a player would: its button for the mode (and endless mode's rules, for a player who has
/// not accepted them yet), then the loading scene's button. True once the scene beyond has begun to fade in.
inline bool goOnFromTheTitle(HeadlessGame& game, CurrentGameMode mode) {
    if (mode == CurrentGameMode::Endless) {
        if (!game.tapButton("UI/btn_endless_off.png")) return false;
        game.seconds(0.5f);
        if (game.findImage("UI/btn_go_endless_off.png") && !game.tapButton("UI/btn_go_endless_off.png")) return false;
    } else if (!game.tapButton("UI/btn_gamestart_off.png")) {
        return false;
    }
    return waitForScene(game, "LoadingScene") && game.tapButton("UI/btn_go_off.png") &&
           game.runUntil([] { return director().isChangingScene(); });
}

/// The next start of the game after its process was killed: a new game on the same save, launched to the title and
/// taken on from there, `atTheTitle` being done first. Endless mode is unlocked for it, since the stages that unlock
/// it are seldom played first.
inline bool comeBackThroughTheTitle(std::optional<HeadlessGame>& game, const HeadlessOptions& options,
                                    CurrentGameMode mode = CurrentGameMode::Normal,
                                    const std::function<void()>& atTheTitle = {}) {
    startAgain(game, options);
    if (mode == CurrentGameMode::Endless) DataManager::getInstance().saveData("SAVE_GAME_GAME_MODE_UNLOCK_KEY", true);
    if (!launchPastTutorial(*game)) return false;
    if (atTheTitle) atTheTitle();
    return goOnFromTheTitle(*game, mode);
}

/// The running scene, if it is the stage, and its board.
inline GameScene* stageScene() {
    return dynamic_cast<GameScene*>(director().getRunningScene());
}
inline BoardManager& board() {
    return *stageScene()->getBoard();
}

/// Taps the topmost OK or close button that can be tapped now, and tells whether there was one.
inline bool dismissPopUp(HeadlessHost& game) {
    const auto buttons = game.findAll<Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        const std::string picture = (*button)->getImageName();
        if ((picture == "UI/btn_ok_off.png" || picture == "UI/btn_close.png") && game.canTap(*button)) {
            game.tap((*button)->getWorldBox().center());
            return true;
        }
    }
    return false;
}

/// Where the helpers put the finger down to aim.
inline Vec2 aimingSpot() {
    return {Game::SCREEN_CENTER.x, 2 * Game::SCREEN_SAFE_BOTTOM + 480};
}

/// Whether a touch on the field would reach the stage and start an aim.
inline bool isReadyToAim(HeadlessHost& game) {
    if (!stageScene() || director().isChangingScene() || !stageScene()->canAim()) return false;
    for (const Widget* widget : game.findAll<Widget>()) {
        if (widget->isTouchable() && widget->hitTest(aimingSpot())) return false;
    }
    return true;
}

/// Dismisses pop-ups until the stage is ready for a throw, or the battle is lost or won.
inline bool settle(HeadlessHost& game, float limitSeconds = 120) {
    constexpr int FRAMES_PER_LOOK = 6;
    for (float waited = 0; waited < limitSeconds; waited += FRAMES_PER_LOOK * FRAME_SECONDS) {
        if (isReadyToAim(game) || (stageScene() && (board().isGameOver() || board().isStageCleared()))) return true;
        dismissPopUp(game);
        game.frames(FRAMES_PER_LOOK);
    }
    return false;
}

/// Goes from any scene straight to a new stage scene, and waits until its objects have slid into place.
inline bool enterStageScene(HeadlessHost& game) {
    GameManager::getInstance().releaseScene();
    director().replaceScene(create<GameScene>());
    game.frames(20);
    return settle(game);
}

/// Each launches the game and begins a battle.
inline bool startStage(HeadlessGame& game, int stage) {
    if (!launchPastTutorial(game)) return false;
    GameManager::getInstance().initGameMode(CurrentGameMode::Normal);
    GameManager::getInstance().setStage(stage);
    return enterStageScene(game);
}
inline bool startEndless(HeadlessGame& game) {
    if (!launchPastTutorial(game)) return false;
    GameManager::getInstance().initGameMode(CurrentGameMode::Endless);
    return enterStageScene(game);
}

/// A battle laid out by hand. The three lists are records as "stage/SavedBattle.h" makes them; at least one must hold
/// something.
struct BattleLayout {
    std::string monsters;
    std::string boxes;
    std::string obstacles;
    int swords = 1;
    int partners = 0;
    /// The round counter is wound on to this.
    std::optional<int> round;
};

/// A small monster, and the boss of a stage, for a layout.
inline std::string monsterAt(int row, int column, int id = 0) {
    return monsterRecord({positionAt({row, column}), id}, "1");
}
inline std::string bossAt(int row, int column, int stage) {
    return monsterRecord({positionAt({row, column}, BoardObjectSizeType::Big), stage, BOSS_COLOR}, "1");
}

/// Replaces the running battle, by way of the save.
inline bool layOut(HeadlessHost& game, const BattleLayout& layout) {
    auto& manager = GameManager::getInstance();
    for (int i = 0; layout.round && manager.getRound() != *layout.round && i < 1000; ++i) manager.addRound();
    manager.saveGame();

    const auto save = [&](const char* key, const std::string& text) {
        DataManager::getInstance().saveData(modeKey(manager.getCurrentGameMode(), key), text);
    };
    std::string swords, partners;
    for (int i = 0; i < layout.swords; ++i) swords += i ? ",0|0" : "0|0";
    for (int i = 0; i < layout.partners; ++i) partners += (i ? "," : "") + std::to_string(i + 1) + "|0";
    save(SAVE_GAME_BOARD_MONSTER_KEY, layout.monsters);
    save(SAVE_GAME_BOARD_BUFF_KEY, layout.boxes);
    save(SAVE_GAME_BOARD_STAGE_OBJECT_KEY, layout.obstacles);
    // A battle laid out by hand begins with its round.
    save(SAVE_GAME_BOARD_FALLEN_BOSS_KEY, "");
    save(SAVE_GAME_BOARD_ROUND_STATE_KEY, "");
    save("SAVE_GAME_PLAYER_WEAPON_LIST_KEY", swords);
    save("SAVE_GAME_PARTNER_WEAPON_LIST_KEY", partners.empty() ? "-1|0" : partners);
    return enterStageScene(game);
}

/// Puts the finger down and drags it so as to aim in a direction, which must point upwards. Returns where it is.
inline Vec2 aim(HeadlessHost& game, Vec2 direction) {
    const auto& manager = GameManager::getInstance();
    const float sideways = direction.x / direction.y * board().getThrowStart().x / manager.getThrowAngleRatio();
    const bool reverse = manager.getGameControlMode() == ControlMode::Reverse;
    const Vec2 finger = aimingSpot() + Vec2{reverse ? -sideways : sideways, -30};
    game.touch(TouchPhase::Began, aimingSpot());
    // By way of a wide swing, since the aim ignores a small step sideways.
    game.touch(TouchPhase::Moved, finger + Vec2{finger.x < aimingSpot().x ? 20 : -20, 0});
    game.touch(TouchPhase::Moved, finger);
    return finger;
}

inline void aimAndThrow(HeadlessHost& game, Vec2 direction) {
    game.touch(TouchPhase::Ended, aim(game, direction));
}

/// The direction from the hero to the middle of a cell.
inline Vec2 towards(int row, int column) {
    return board().getBlockPosition(row, column) + CELL_SIZE.center() - board().getThrowStart();
}

/// Throws, and waits until the round that follows is over.
inline bool playRound(HeadlessHost& game, Vec2 direction) {
    aimAndThrow(game, direction);
    if (!settle(game)) return false;
    game.seconds(0.25f);
    return true;
}

}  // namespace quorravel
