// The game as a whole: how soon it starts, how long a change of scene stalls it, and whether it wears with time.

#include <fstream>
#include <thread>

#include "bench/Bench.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "scenes/EndingScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/StageSelectScene.h"
#include "scenes/TitleScene.h"
#include "stage/objects/Monster.h"
#include "support/Journey.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

/// A figure of the process's memory, the software renderer's included: "VmRSS:" now, "VmHWM:" at its highest.
double megabytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != figure) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// As on the desktop: pictures are decoded ahead, and sound is decoded and mixed.
HeadlessOptions desktopLike(const ScratchSave& save) {
    HeadlessOptions options = save.options();
    options.engine.prefetchPictures = true;
    options.engine.sound = EngineOptions::Sound::Loopback;
    return options;
}

/// Steps and draws at 60 frames a second, since decoding ahead lives on the time between frames. `first` is part of
/// the first frame.
void playInRealTime(HeadlessGame& game, int frames, Timings& timings, std::function<void()> first = {}) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(FRAME_SECONDS);
        timings.time([&] {
            if (frame == 0 && first) first();
            game.frames();
            drawFrame(game);
        });
        audio().takeMix();
        std::this_thread::sleep_until(due);
    }
}

void LaunchToTitle(benchmark::State& state) {
    // The title shows from the middle of its fade of 0.3 s.
    constexpr int FRAMES_TO_TITLE = 10;
    Timings launches, frames;
    for (auto _ : state) {
        const ScratchSave save;
        std::optional<HeadlessGame> game;
        launches.time([&] {
            game.emplace(desktopLike(save));
            markPastTutorial();
            game->launch();
            playInRealTime(*game, FRAMES_TO_TITLE, frames);
        });
    }
    state.counters["median_ms"] = launches.median();
    state.counters["worst_ms"] = launches.percentile(1);
}
BENCHMARK(LaunchToTitle)->Iterations(5)->Unit(benchmark::kMillisecond);

template <class NextScene>
void fadeTo() {
    GameManager::getInstance().releaseScene();
    director().replaceScene(create<NextScene>(), 0.3f);
}

/// For each scene, the longest frame of the second that begins with the change to it.
void SceneChanges(benchmark::State& state) {
    std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the highest memory of the benchmarks before.
    const ScratchSave save;
    HeadlessGame game(desktopLike(save));
    markPastTutorial();
    game.launch();
    Timings launch;
    playInRealTime(game, 60, launch);

    auto& manager = GameManager::getInstance();
    manager.initGameMode(CurrentGameMode::Normal);
    std::map<std::string, Timings> changes;
    const auto change = [&](const std::string& name, std::function<void()> start) {
        playInRealTime(game, 60, changes[name], std::move(start));
    };
    int stage = 0;
    for (auto _ : state) {
        change("loading_ms", fadeTo<LoadingScene>);
        change("map_ms", fadeTo<StageSelectScene>);
        manager.setStage(stage++);
        change("stage_ms", fadeTo<GameScene>);
        change("pause_ms", [] { UIManager::getInstance().popGameSave(true); });
        change("resume_ms", [] { UIManager::getInstance().releasePauseScene(); });
        change("story_ms", fadeTo<EndingScene>);
        change("title_ms", fadeTo<TitleScene>);
    }
    for (auto& [name, timings] : changes) state.counters[name] = timings.percentile(1);
    state.counters["peak_MB"] = megabytes("VmHWM:");
}
BENCHMARK(SceneChanges)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Nobody survives a thousand rounds, so whatever comes near the end line is struck down.
void smiteNearMonsters() {
    for (const auto& monster : board().getMonsters()) {
        if (monster->isDead() || monster->getPositionData().rows.front() > 3) continue;
        monster->hit(monster->getMaxHP());
        if (monster->isBoss()) monster->bossDead();
    }
}

/// Compares rounds 101 to 200 with rounds 901 to 1000. Every round is a real throw of 100 swords.
void ThousandEndlessRounds(benchmark::State& state) {
    const ScratchSave save;
    HeadlessGame game(save.options());
    if (!startEndless(game) || !layOut(game, {.monsters = monsterAt(8, 3), .swords = BoardManager::MAX_WEAPONS})) {
        return state.SkipWithError("The battle did not start.");
    }

    struct Window {
        Timings logic, drawing;
        double nodes = 0, timers = 0;
    } window;
    int round = 0;
    for (auto _ : state) {
        aimAndThrow(game, {randomBelow(201) - 100, 50});
        for (int frame = 0; GameManager::getInstance().getStatus() == GameStatus::WeaponsInFlight; ++frame) {
            smiteNearMonsters();
            window.logic.time([&] { game.frames(); });
            if (frame % 200 == 100) window.drawing.time([&] { drawFrame(game); });
        }
        if (!settle(game) || board().isGameOver()) return state.SkipWithError("The battle did not go on.");
        window.nodes += Node::liveCount() / 100.0;
        window.timers += static_cast<double>(scheduler().timerCount()) / 100;

        if (++round == 200 || round == 1000) {
            const std::string when = round == 200 ? "early_" : "late_";
            state.counters[when + "logic_ms"] = window.logic.median();
            state.counters[when + "draw_ms"] = window.drawing.median();
            state.counters[when + "nodes"] = window.nodes;
            state.counters[when + "timers"] = window.timers;
            state.counters[when + "MB"] = megabytes("VmRSS:");
        }
        if (round % 100 == 0) window = {};
    }
}
BENCHMARK(ThousandEndlessRounds)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorravel
