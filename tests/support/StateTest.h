#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/base/Calendar.h"
#include "engine/scene/Director.h"
#include "host/headless/HeadlessGame.h"
#include "host/phone/StandInPhone.h"
#include "save/DataManager.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "support/SmallTables.h"

namespace quorravel {

inline void PrintTo(const TrillionNumber& number, std::ostream* out) {
    *out << number.toString();
}

/// The game's state on the small tables, past the tutorial, with empty scenes in place of the real ones.
class StateTest : public testing::Test {
protected:
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 24 * HOUR;

    StateTest() {
        sandbox.write("assets/data/gameData.json", SmallTables::gameData());
        for (const char* code : {"JP", "ZH", "SH"}) {
            sandbox.write(format("assets/data/gameText_%s.json", code), SmallTables::gameText(code));
        }
        options.engine.settings.overlay(Json::parse(R"({"saveKey": "abcdefghijkl"})"));
    }

    static GameManager& game() { return GameManager::getInstance(); }
    static DataManager& saves() { return DataManager::getInstance(); }

    /// Starts the engine alone, so that a test can prepare the save.
    void boot() {
        startAgain(host, options);
        saves().saveData("SAVE_GAME_GAME_BEGIN_KEY", true);
        saves().saveData("SAVE_GAME_TUTORIAL_FINISHED_KEY", true);
    }

    /// What launch, the title and its start button do.
    void play(CurrentGameMode mode = CurrentGameMode::Normal) {
        if (!host) boot();
        Game::getInstance();
        visitTitle(mode);
    }

    void visitTitle(CurrentGameMode mode = CurrentGameMode::Normal) {
        game().releaseScene();
        game().loadGame();
        game().initGameMode(mode);
        enter(SCENE_TYPE::CastleMap);
    }

    void enter(SCENE_TYPE type) {
        const Ref<Scene> scene = create<Scene>();
        scene->setTag(type);
        game().releaseScene();
        game().initScene(scene);
        director().replaceScene(scene);
        host->frames();
    }

    /// Ends the game at the end of this frame, without the save that going to the background would make.
    void kill(std::int64_t secondsUntilNextLaunch = 0) {
        host->frames();
        options.clock = calendar().now() + secondsUntilNextLaunch;
        host.reset();
    }

    void relaunch(CurrentGameMode mode = CurrentGameMode::Normal, std::int64_t secondsLater = 0) {
        kill(secondsLater);
        play(mode);
    }

    Sandbox sandbox;
    HeadlessOptions options = sandbox.bareOptions();
    std::optional<HeadlessGame> host;
};

}  // namespace quorravel
