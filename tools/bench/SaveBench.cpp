// A full save in the middle of a battle with a hundred swords, from the first key to the commit on disk.

#include "bench/Bench.h"
#include "core/GameManager.h"
#include "engine/storage/KeyValueStore.h"
#include "host/headless/HeadlessGame.h"
#include "progression/WeaponManager.h"
#include "save/DataManager.h"
#include "stage/GameScene.h"

namespace quorravel {
namespace {

void enterBattle(HeadlessGame& host) {
    DataManager::getInstance().saveData("SAVE_GAME_GAME_BEGIN_KEY", true);
    DataManager::getInstance().saveData("SAVE_GAME_TUTORIAL_FINISHED_KEY", true);
    host.launch();
    host.runUntil([&] { return host.sceneName() == "TitleScene"; });

    GameManager& game = GameManager::getInstance();
    game.initGameMode(CurrentGameMode::Normal);
    game.releaseScene();
    game.setStage(5);
    director().replaceScene(create<GameScene>());
    host.seconds(2);
    WeaponManager::getInstance().addDrawnWeapons(WeaponManager::MAX_WEAPONS);
    host.frames();
}

/// The store writes only what has changed, so every key is spoiled first: the worst that a save can meet.
void spoilEveryKey() {
    for (const auto& entry : store().all()) store().setString(entry.first, "spoiled");
    store().flush();
    store().commit();
}

void FullSave(benchmark::State& state) {
    const ScratchSave save;
    HeadlessGame host(save.options());
    enterBattle(host);

    Timings saves;
    for (auto _ : state) {
        spoilEveryKey();
        saves.time([&] { host.engine().perform([] { GameManager::getInstance().saveGame(); }); });
    }
    state.counters["keys"] = static_cast<double>(
        std::ranges::count_if(store().all(), [](const auto& entry) { return entry.second != "spoiled"; }));
    state.counters["median_ms"] = saves.median();
    state.counters["p95_ms"] = saves.percentile(0.95);
}
BENCHMARK(FullSave)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorravel
