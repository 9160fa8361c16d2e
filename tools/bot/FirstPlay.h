#pragma once

#include <functional>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/story/StoryScene.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Monster.h"
#include "tutorial/BlockButton.h"
#include "tutorial/TutorialManager.h"

// The stories and the tutorial, played by touches alone. This code looks at the game as a player would, and changes it
// only through the screen. Whatever waits returns false when the wait runs out.

namespace quorravel::firstPlay {

/// The running scene, if it is in the middle of a story.
inline StoryScene* playingStory() {
    auto* scene = dynamic_cast<StoryScene*>(director().getRunningScene());
    return scene && scene->isPlayingStory() ? scene : nullptr;
}

/// Waits for a story to begin, and reads it to its end. `watch` is called before every frame and every tap.
inline bool tapThroughStory(HeadlessHost& game, const std::function<void(StoryScene&)>& watch = {}) {
    if (!game.runUntil(playingStory, 10)) return false;
    return game.runUntil(
        [&] {
            if (watch && playingStory()) watch(*playingStory());
            if (playingStory() && playingStory()->isWaitingForTap()) game.tap(Game::SCREEN_CENTER);
            return !playingStory();
        },
        600);
}

/// Drags so that the swords fly straight at a point, and lets go.
inline void throwAt(HeadlessHost& game, Vec2 target) {
    const auto& manager = GameManager::getInstance();
    const Vec2 start = manager.getBoardManager()->getThrowStart();
    const float sideways = (target.x - start.x) / (target.y - start.y) * start.x / manager.getThrowAngleRatio();
    const bool reverse = manager.getGameControlMode() == ControlMode::Reverse;
    game.drag(Game::SCREEN_CENTER, Game::SCREEN_CENTER + Vec2{reverse ? -sideways : sideways, -40});
}

/// The monster or the box that the tutorial wants hit, once a throw is possible.
inline const BoardObject* tutorialTarget() {
    using enum TutorialStep;
    const TutorialStep step = TutorialManager::getInstance().getStep();
    auto* stage = dynamic_cast<GameScene*>(director().getRunningScene());
    if (!stage || !stage->canAim()) return nullptr;
    const BoardManager& board = *stage->getBoard();
    if (step == FirstMonsterKilled || step == SecondMonsterKilled || step == ThirdMonsterKilled) {
        return board.getMonsters().empty() ? nullptr : board.getMonsters().back().get();
    }
    const bool wantsBox = step == SwordBoxCollected || step == ItemBoxOpened || step == CoinsCollected;
    return wantsBox && !board.getBoxes().empty() ? board.getBoxes().back().get() : nullptr;
}

/// The button that the tutorial offers: the one in the blocker's hole or, with the whole screen open, the way out.
inline const Button* offeredButton(HeadlessHost& game) {
    const BlockButton* blocker = TutorialManager::getInstance().getBlocker();
    if (!blocker || !blocker->letsTouchesThrough()) return nullptr;
    const bool wholeScreen = blocker->getHole().size == Game::SCREEN_SIZE;
    for (const Button* button : game.findAll<Button>()) {
        const std::string picture = button->getImageName();
        const bool offered =
            wholeScreen ? picture == "UI/btn_close.png" || picture == "UI/btn_ok_off.png"
                        : picture.starts_with("UI/") && blocker->getHole().contains(button->getWorldBox().center());
        if (offered && game.canTap(button)) return button;
    }
    return nullptr;
}

/// Does what the tutorial asks for now, if it asks for anything, and lets a moment pass.
inline void makeTutorialMove(HeadlessHost& game) {
    if (TutorialManager::getInstance().isWaitingForTap()) {
        game.tap(Game::SCREEN_CENTER);
    } else if (const BoardObject* target = tutorialTarget()) {
        throwAt(game, target->getCenter());
    } else if (const Button* button = offeredButton(game)) {
        game.tap(button->getWorldBox().center());
    }
    game.frames(3);
}

/// Plays the tutorial until it waits for the step `until`. `onStep` is called once for each step that it is seen to
/// wait for, before the move.
inline bool playTutorial(HeadlessHost& game, TutorialStep until = TutorialStep::Finished,
                         const std::function<void(TutorialStep)>& onStep = {}) {
    constexpr int MOVES_PER_STEP = 1200;
    const auto& tutorial = TutorialManager::getInstance();
    while (tutorial.getStep() < until) {
        const TutorialStep step = tutorial.getStep();
        if (onStep) onStep(step);
        for (int moves = 0; tutorial.getStep() == step; ++moves) {
            if (moves == MOVES_PER_STEP) return false;
            makeTutorialMove(game);
        }
    }
    return true;
}

/// From the fade into the castle map, through the first story there, into the first castle.
inline bool enterFirstCastle(HeadlessHost& game) {
    return tapThroughStory(game) && game.tapButton("Stage/castle_00.png") &&
           game.runUntil([&] { return game.sceneName() == "GameScene"; });
}

/// From the first launch to the tutorial's first step. The language is "jp", "zh" or "sh".
inline bool reachTutorial(HeadlessHost& game, const std::string& language = "jp") {
    return game.tapButton("UI/btn_start_" + language + "_off.png") && game.tapButton("UI/btn_gamestart_off.png") &&
           tapThroughStory(game) && enterFirstCastle(game);
}

}  // namespace quorravel::firstPlay
