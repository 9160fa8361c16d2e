// A full save in the middle of a battle with a hundred swords, from the first key to the commit on disk, against one
// bare SQLite transaction that writes the same rows.

#include <sqlite3.h>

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

/// What a store with nothing of its own would do: the rows in one transaction, synced as the store syncs its own.
class BareTransaction {
public:
    explicit BareTransaction(const std::string& path) {
        sqlite3_open(path.c_str(), &database_);
        sqlite3_exec(database_,
                     "PRAGMA synchronous = FULL; PRAGMA journal_mode = PERSIST; "
                     "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(database_,
                           "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1,
                           &put_, nullptr);
    }
    BareTransaction(const BareTransaction&) = delete;
    ~BareTransaction() {
        sqlite3_finalize(put_);
        sqlite3_close(database_);
    }

    bool write(const std::unordered_map<std::string, std::string>& rows) {
        bool done = sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& [key, value] : rows) {
            sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(put_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            done = sqlite3_step(put_) == SQLITE_DONE && done;
            sqlite3_reset(put_);
        }
        return sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && done;
    }

private:
    sqlite3* database_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

void FullSaveAgainstBareTransaction(benchmark::State& state) {
    const ScratchSave save;
    HeadlessGame host(save.options());
    if (!startStage(host, 5)) return state.SkipWithError("The battle did not start.");
    WeaponManager::getInstance().addDrawnWeapons(WeaponManager::MAX_WEAPONS);
    host.frames();
    BareTransaction bareStore(save.path("bare.db"));

    Timings saves, bare;
    for (auto _ : state) {
        spoilEveryKey();
        saves.time([&] { host.engine().perform([] { GameManager::getInstance().saveGame(); }); });
        const auto rows = store().all();
        // SQLite leaves a page alone when a row is written with the value that it holds, so the bare transaction too
        // meets every row changed.
        auto spoiled = rows;
        for (auto& entry : spoiled) entry.second = "spoiled";
        bool written = bareStore.write(spoiled);
        bare.time([&] { written = bareStore.write(rows) && written; });
        if (!written) return state.SkipWithError("The bare transaction failed.");
    }
    state.counters["keys"] = static_cast<double>(
        std::ranges::count_if(store().all(), [](const auto& entry) { return entry.second != "spoiled"; }));
    state.counters["median_ms"] = saves.median();
    state.counters["p95_ms"] = saves.percentile(0.95);
    state.counters["bare_ms"] = bare.median();
    state.counters["ratio"] = saves.median() / bare.median();
}
BENCHMARK(FullSaveAgainstBareTransaction)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorravel
