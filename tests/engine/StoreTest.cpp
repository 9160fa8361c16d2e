#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "engine/EngineTest.h"
#include "engine/base/Cipher.h"
#include "engine/storage/KeyValueStore.h"

namespace quorravel {
namespace {

TEST(Cipher, MatchesTheKnownVectorAndRefusesWhatItDidNotWrite) {
    EXPECT_EQ(base64Encode(xxteaEncrypt("0", "abcdefghijkl")), "D7hjrXWpimY=");
    for (std::string plain; plain.size() < 70; plain += static_cast<char>(plain.size() * 37)) {
        EXPECT_EQ(xxteaDecrypt(*base64Decode(base64Encode(xxteaEncrypt(plain, "key"))), "key"), plain);
    }
    const std::string cipher = xxteaEncrypt("a sword", "key");
    EXPECT_FALSE(xxteaDecrypt(cipher, "other"));
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(1), "key"));
    EXPECT_FALSE(base64Decode("D7h*"));
}

struct Store : testing::Test {
    static constexpr int KEYS = 130;

    static std::string valueOf(int generation) { return std::string(300, 'x') + std::to_string(generation); }

    /// A save of many pages, flushed value by value within one frame.
    static void save(HeadlessHost& host, int generation) {
        for (int key = 0; key < KEYS; ++key) {
            store().setString(std::to_string(key), valueOf(generation));
            store().flush();
        }
        host.frames();
    }

    /// The generation that every key on disk holds.
    int savedGeneration() const {
        const KeyValueStore saved(sandbox.path("save"));
        EXPECT_EQ(saved.damagedSavePath(), "");
        for (int key = 0; key < KEYS; ++key) EXPECT_EQ(saved.getString(std::to_string(key)), saved.getString("0"));
        return std::stoi(saved.getString("0").substr(300));
    }

    Sandbox sandbox;
};

TEST_F(Store, KeepsExactlyWhatWasFlushedByTheEndOfAFrame) {
    const std::string awkward("'); DROP TABLE store;\0剣", 25);
    {
        HeadlessHost host(sandbox.bareOptions());
        store().setString(awkward, awkward);
        store().setDouble("third", 1.0 / 3);
        store().setInt("erased", 1);
        store().flush();
        host.frames();
        store().erase("erased");
        store().flush();
        host.frames();
        store().setInt("never flushed", 1);
        host.frames();
        store().setInt("frame never ended", 1);
        store().flush();
    }
    const HeadlessHost host(sandbox.bareOptions());
    EXPECT_EQ(store().all().size(), 2u);
    EXPECT_EQ(store().getString(awkward), awkward);
    EXPECT_EQ(store().getDouble("third"), 1.0 / 3);
    EXPECT_EQ(store().getInt("third", -1), -1);
}

TEST_F(Store, ProcessKilledWhileSavingLeavesAWholeSave) {
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const int first = round * 1'000'000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HeadlessHost host(sandbox.bareOptions());
            save(host, first);
            close(saved[1]);
            for (int generation = first;;) save(host, ++generation);
        }
        close(saved[1]);
        char nothing = 0;
        EXPECT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        usleep(round * 137);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_GE(savedGeneration(), first);
    }
}

TEST_F(Store, FailedWriteIsLoggedAndTriedAgainWithTheNextFlush) {
    for (const bool retry : {false, true}) {
        EXPECT_TRUE(runInChildProcess([&] {
            HeadlessHost host(sandbox.bareOptions());
            save(host, 1);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit full{20'000, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            save(host, 2);
            host.frames(5);
            setrlimit(RLIMIT_FSIZE, &usual);
            EXPECT_EQ(sandbox.errors().size(), 1u);
            if (retry) store().flush();
            host.frames();
        }));
        EXPECT_EQ(savedGeneration(), retry ? 2 : 1);
    }
}

TEST_F(Store, SavingThatBeginsToFailIsToldOnceUntilASaveSucceeds) {
    EXPECT_TRUE(runInChildProcess([&] {
        HeadlessHost host(sandbox.bareOptions());
        std::vector<std::string> told;
        store().onFailing([&](const std::string& sentence) { told.push_back(sentence); });
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        int generation = 0;
        for (const bool diskIsFull : {true, true, false, false, true, true}) {
            setrlimit(RLIMIT_FSIZE, diskIsFull ? &full : &usual);
            save(host, ++generation);
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        ASSERT_EQ(told.size(), 2u);
        EXPECT_NE(told[0].find(sandbox.path("save")), std::string::npos) << told[0];
    }));
    EXPECT_EQ(savedGeneration(), 4);
}

TEST_F(Store, DamagedSaveIsSetAsideUntouchedAndANewOneWorks) {
    const auto saveOnce = [&] {
        HeadlessHost host(sandbox.bareOptions());
        save(host, 7);
    };
    saveOnce();
    const std::string sound = *readFile(sandbox.path("save/save.db"));
    std::map<std::string, std::string> setAside;
    for (const std::string& damaged : {std::string("not a database"), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(8192, 4096, 4096, 'z')}) {
        sandbox.write("save/save.db", damaged);
        {
            const KeyValueStore opened(sandbox.path("save"));
            EXPECT_TRUE(opened.all().empty());
            setAside[opened.damagedSavePath()] = damaged;
        }
        saveOnce();
        EXPECT_EQ(savedGeneration(), 7);
    }
    EXPECT_EQ(setAside.size(), 3u);
    for (const auto& [path, bytes] : setAside) EXPECT_TRUE(readFile(path) == bytes) << path;
}

TEST_F(Store, SaveThatGoesAwayUnderTheGameIsWrittenAgainWhole) {
    namespace fs = std::filesystem;
    const std::string folder = sandbox.path("save");
    const struct {
        const char* name;
        std::function<void()> apply;
    } losses[] = {
        {"deleted", [&] { fs::remove(folder + "/save.db"); }},
        {"emptied", [&] { sandbox.write("save/save.db", ""); }},
        {"folder made again",
         [&] {
             fs::remove_all(folder);
             fs::create_directory(folder);
         }},
        {"folder deleted", [&] { fs::remove_all(folder); }},
    };
    for (const auto& [name, apply] : losses) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        std::unordered_map<std::string, std::string> held;
        std::size_t linesBefore = 0;
        {
            HeadlessHost host(sandbox.bareOptions());
            save(host, 1);
            apply();
            linesBefore = sandbox.log().size();
            store().setString("changed", "1");
            store().flush();
            host.frames();
            // Once written again, the save goes on taking the changes alone.
            store().setString("then", "2");
            store().flush();
            host.frames();
            held = store().all();
        }
        const auto saved = KeyValueStore(folder).all();
        EXPECT_EQ(saved.size(), KEYS + 2u);
        EXPECT_TRUE(saved == held);
        EXPECT_EQ(sandbox.log().size(), linesBefore + 1);
        EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
    }
}

TEST_F(Store, FolderMadeAgainIsLockedAgainAtTheNextSave) {
    namespace fs = std::filesystem;
    const std::string folder = sandbox.path("save");
    const auto save = [](KeyValueStore& copy, const std::string& key) {
        copy.setInt(key, copy.getInt(key) + 1);
        copy.flush();
        copy.commit();
    };
    for (const bool otherCopyFirst : {false, true}) {
        SCOPED_TRACE(otherCopyFirst ? "another copy came first" : "the game saved first");
        fs::remove_all(folder);
        KeyValueStore game(folder);
        save(game, "game");
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (!otherCopyFirst) {
            save(game, "game");
            EXPECT_THROW(KeyValueStore{folder}, StoreError);
            continue;
        }
        // The copy that took the new folder keeps it to itself, however often the game tries to save.
        std::optional<KeyValueStore> other(std::in_place, folder);
        save(*other, "other");
        save(game, "game");
        save(game, "game");
        other.reset();
        EXPECT_EQ(KeyValueStore(folder).all(), (std::unordered_map<std::string, std::string>{{"other", "1"}}));
    }
}

TEST_F(Store, FolderThatIsInUseOrCannotBeMadeIsRefused) {
    {
        const KeyValueStore first(sandbox.path("save"));
        EXPECT_THROW(KeyValueStore{sandbox.path("save")}, StoreError);
    }
    EXPECT_NO_THROW(KeyValueStore{sandbox.path("save")});
    EXPECT_THROW(KeyValueStore{sandbox.write("file", "") + "/save"}, StoreError);
}

}  // namespace
}  // namespace quorravel
