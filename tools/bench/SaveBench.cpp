// A full save in the middle of a battle with a hundred swords, from the first key to the commit on disk.

#include "bench/Bench.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/WeaponManager.h"
#include "support/Journey.h"

namespace quorravel {
namespace {

/// The store writes only what has changed, so every key is spoiled first: the worst that a save can meet.
void spoilEveryKey() {
    for (const auto& entry : store().all()) store().setString(entry.first, "spoiled");
    store().flush();
    store().commit();
}

void FullSave(benchmark::State& state) {
    const ScratchSave save;
    HeadlessGame host(save.options());
    if (!startStage(host, 5)) return state.SkipWithError("The battle did not start.");
    WeaponManager::getInstance().addDrawnWeapons(WeaponManager::MAX_WEAPONS);
    host.frames();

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
