// The game is killed outright while a monkey plays it. A seed always gives the same game, so one run that is left alone
// tells what the store holds at the end of every frame: the only things that a kill may leave on the disk.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <memory>

#include "bot/Monkey.h"
#include "bot/MonkeySaves.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

namespace fs = std::filesystem;

constexpr int SHARDS = 8;
constexpr int KILLS = UNDER_SANITIZERS ? 40 : 200;
constexpr int STEPS = 2500;

/// What the children tell their parent.
struct Shared {
    /// The store's contents after so many steps, the launch being the first.
    std::array<std::size_t, STEPS + 1> digests;
    std::atomic<int> stepsDone;
};

std::size_t digestOf(const KeyValueStore& values) {
    std::size_t sum = 0;
    for (const auto& [key, value] : values.all()) sum += std::hash<std::string>()(key + '=' + value);
    return sum;
}

class KilledGame : public testing::TestWithParam<int> {
protected:
    KilledGame() {
        options.seed = GetParam();
        // The first shard begins with no save at all.
        if (GetParam() > 0) {
            const auto mode = GetParam() % 3 == 0 ? CurrentGameMode::Endless : CurrentGameMode::Normal;
            EXPECT_TRUE(runInChildProcess([&] { writeLateSave(options, {.mode = mode, .stage = GetParam()}); }));
        }
        fs::create_directories(sandbox.path("save"));
        fs::rename(sandbox.path("save"), sandbox.path("start"));
    }
    ~KilledGame() override { munmap(shared, sizeof *shared); }

    void restoreStart() {
        fs::remove_all(sandbox.path("save"));
        fs::copy(sandbox.path("start"), sandbox.path("save"));
    }

    void play(const std::function<void(int)>& afterStep) {
        HeadlessGame game(options);
        Monkey monkey(game, options.seed);
        afterStep(0);
        for (int step = 1; step <= STEPS; ++step) {
            if (step == 1) {
                game.launch();
            } else if (step % 100 < 2) {
                // Whatever this monkey likes, there are plenty of saves.
                step % 100 == 0 ? game.background() : game.foreground();
            } else {
                monkey.step();
            }
            afterStep(step);
        }
    }

    /// Kills a playing process a moment after it has done that many steps.
    void killAfter(int steps, int microseconds) {
        int cue[2];
        ASSERT_EQ(pipe(cue), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            play([&](int step) {
                shared->stepsDone = step;
                if (step == steps) close(cue[1]);
            });
            for (;;) pause();
        }
        close(cue[1]);
        char nothing;
        EXPECT_EQ(read(cue[0], &nothing, 1), 0);
        close(cue[0]);
        usleep(microseconds);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself.";
    }

    void expectWholeSave() {
        HeadlessGame game(options);
        EXPECT_EQ(store().damagedSavePath(), "");
        // The step that was under way is either all there or not at all.
        const int done = shared->stepsDone;
        const std::size_t digest = digestOf(store());
        EXPECT_TRUE(digest == shared->digests[done] || digest == shared->digests[std::min(done + 1, STEPS)])
            << "killed after step " << done;
        game.launch();
        EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == "TitleScene"; }));
        if (GetParam() > 0) {
            EXPECT_TRUE(MonkeyKeeper(game).reachBattle());
        }
        EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
    }

    Sandbox sandbox;
    HeadlessOptions options = sandbox.options();
    Shared* shared =
        new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
};

TEST_P(KilledGame, StartsAgainWithAWholeSave) {
    restoreStart();
    ASSERT_TRUE(runInChildProcess([&] { play([&](int step) { shared->digests[step] = digestOf(store()); }); }));
    std::vector<int> beforeSaves;
    for (int step = 0; step < STEPS; ++step) {
        if (shared->digests[step] != shared->digests[step + 1]) beforeSaves.push_back(step);
    }
    ASSERT_GT(beforeSaves.size(), 10u);

    MonkeyDice dice(options.seed);
    for (int kills = 0; kills < KILLS / SHARDS && !HasFailure(); ++kills) {
        restoreStart();
        // Any moment will do, but most of them are chosen to fall in the middle of a save.
        killAfter(dice.oneIn(4) ? dice.below(STEPS) : dice.pick(beforeSaves), dice.below(dice.oneIn(2) ? 500 : 5000));
        EXPECT_TRUE(runInChildProcess([&] { expectWholeSave(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, KilledGame, testing::Range(0, SHARDS));

}  // namespace
}  // namespace quorravel
