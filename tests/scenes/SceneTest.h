#pragma once

#include <gtest/gtest.h>

#include "bot/FirstPlay.h"
#include "data/GameDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "support/Journey.h"
#include "support/Sandbox.h"

namespace quorravel {

/// A game that can be opened at any scene with any progress.
class SceneTest : public testing::Test {
protected:
    /// Launches to the title with the first `cleared` stages behind the player, who was last at `lastStage`.
    void launchWith(int cleared, int lastStage, bool storiesWatched) {
        auto& save = DataManager::getInstance();
        for (int stage = 0; stage < STAGE_COUNT; ++stage) {
            save.saveData(format("SAVE_GAME_STAGE_CLEAR_KEY_ID_%02d", stage), stage < cleared);
            save.saveData(format("SAVE_GAME_OPENING_WATCHED_KEY_ID_%02d", stage), storiesWatched);
        }
        save.saveData("SAVE_GAME_SAVE_STAGE_KEY", lastStage);
        save.saveData("SAVE_GAME_GAME_REVIEWED_KEY", true);
        save.saveData("SAVE_GAME_ENDLESS_MODE_NOTICE_IN_STAGE_KEY", storiesWatched);
        ASSERT_TRUE(launchPastTutorial(game));
        manager().initGameMode(CurrentGameMode::Normal);
    }

    template <class T>
    Ref<T> open() {
        manager().releaseScene();
        const Ref<T> scene = create<T>();
        director().replaceScene(scene);
        game.frames();
        return scene;
    }

    static GameManager& manager() { return GameManager::getInstance(); }

    Sandbox sandbox;
    HeadlessGame game{sandbox.options()};
};

}  // namespace quorravel
