#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/EngineTest.h"
#include "engine/base/Cipher.h"
#include "engine/base/Format.h"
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

namespace fs = std::filesystem;

/// What SQLite leaves after these statements: the saves that the store itself would never write.
std::string sqliteFile(const std::string& path, const std::string& statements) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return readFile(path).value_or("");
}

/// The names in a folder.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

struct Store : testing::Test {
    static constexpr int KEYS = 130;
    static constexpr int OTHER_GENERATION = -1;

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

    /// The same keys saved twice by a store of its own, as a game that saved twice with as long values leaves them:
    /// another player's save, of the same size, with the same counts in its header. SQLite could take its pages for
    /// those it has seen.
    std::string anotherSave() const {
        KeyValueStore other(sandbox.path("other"));
        for (const int generation : {OTHER_GENERATION - 1, OTHER_GENERATION}) {
            for (int key = 0; key < KEYS; ++key) other.setString(std::to_string(key), valueOf(generation));
            other.flush();
            other.commit();
        }
        return *readFile(sandbox.path("other/save.db"));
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
    const std::string other = anotherSave();
    // Either each save finds the file that the last one wrote, or another save has been put in its place, and the
    // whole save is written again.
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another save in its place" : "its own file");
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
                for (int generation = first;;) {
                    if (replaced) fs::rename(sandbox.write("incoming", other), sandbox.path("save/save.db"));
                    save(host, ++generation);
                }
            }
            close(saved[1]);
            char nothing = 0;
            EXPECT_EQ(read(saved[0], &nothing, 1), 0);
            close(saved[0]);
            usleep(round * 137);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const int generation = savedGeneration();
            EXPECT_TRUE(generation >= first || (replaced && generation == OTHER_GENERATION)) << generation;
        }
    }
}

TEST_F(Store, FailedWriteIsLoggedAndTriedAgainWithTheNextFlush) {
    for (const bool retry : {false, true}) {
        EXPECT_TRUE(runInChildProcess([&] {
            // Whoever starts the game may leave the signal of a file grown too large to end it.
            std::signal(SIGXFSZ, SIG_DFL);
            HeadlessHost host(sandbox.bareOptions());
            save(host, 1);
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
        std::signal(SIGXFSZ, SIG_DFL);
        HeadlessHost host(sandbox.bareOptions());
        std::vector<StoreNotice> told;
        store().onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        int generation = 0;
        for (const bool diskIsFull : {true, true, false, false, true, true}) {
            setrlimit(RLIMIT_FSIZE, diskIsFull ? &full : &usual);
            save(host, ++generation);
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        const StoreNotice failing{StoreNotice::Kind::SaveFailing, sandbox.path("save")};
        EXPECT_EQ(told, std::vector(2, failing));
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
    const std::string keyless = sqliteFile(sandbox.path("keyless.db"),
                                           "CREATE TABLE store(key TEXT, value TEXT); INSERT INTO store VALUES(0, 1)");
    for (const std::string& damaged : {std::string("not a database"), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(8192, 4096, 4096, 'z'), keyless}) {
        sandbox.write("save/save.db", damaged);
        {
            const KeyValueStore opened(sandbox.path("save"));
            EXPECT_TRUE(opened.all().empty());
            setAside[opened.damagedSavePath()] = damaged;
        }
        saveOnce();
        EXPECT_EQ(savedGeneration(), 7);
    }
    EXPECT_EQ(setAside.size(), 4u);
    for (const auto& [path, bytes] : setAside) EXPECT_TRUE(readFile(path) == bytes) << path;
}

TEST_F(Store, SaveThatIsNoLongerItsOwnIsKeptAndWrittenAgainWhole) {
    const std::string folder = sandbox.path("save"), file = folder + "/save.db";
    const std::string other = anotherSave();
    const auto overwrite = [&](const std::string& bytes) {
        sandbox.write("save/save.db", bytes + readFile(file)->substr(bytes.size()));
    };
    const struct {
        const char* name;
        std::function<void()> apply;
        /// How the file found in the save's place is kept, when it is.
        std::string kept;
    } losses[] = {
        {"deleted", [&] { fs::remove(file); }, ""},
        {"emptied", [&] { sandbox.write("save/save.db", ""); }, ""},
        {"folder made again",
         [&] {
             fs::remove_all(folder);
             fs::create_directory(folder);
         },
         ""},
        {"folder deleted", [&] { fs::remove_all(folder); }, ""},
        {"another save copied over it", [&] { sandbox.write("save/save.db", other); }, "replaced"},
        {"another save moved over it", [&] { fs::rename(sandbox.write("incoming", other), file); }, "replaced"},
        {"first pages overwritten", [&] { overwrite(std::string(8192, 'z')); }, "damaged"},
        {"header zeroed", [&] { overwrite(std::string(100, '\0')); }, "damaged"},
        {"cut short", [&] { fs::resize_file(file, 4096); }, "damaged"},
    };
    for (const auto& [name, apply, kept] : losses) {
        for (const bool changed : {true, false}) {
            SCOPED_TRACE(std::string(name) + (changed ? ", then a change" : ", then a save with no change"));
            fs::remove_all(folder);
            std::unordered_map<std::string, std::string> held;
            std::optional<std::string> found;
            std::size_t linesBefore = 0;
            {
                HeadlessHost host(sandbox.bareOptions());
                save(host, 10);
                save(host, 11);
                if (name == std::string("another save copied over it")) {
                    const std::string own = *readFile(file);
                    ASSERT_EQ(own.size(), other.size());
                    ASSERT_EQ(own.substr(24, 16), other.substr(24, 16));
                }
                apply();
                found = readFile(file);
                linesBefore = sandbox.log().size();
                if (changed) store().setString("changed", "1");
                store().flush();
                host.frames();
                if (changed) {
                    // Once written again, the save goes on taking the changes alone.
                    store().setString("then", "2");
                    store().flush();
                    host.frames();
                }
                held = store().all();
            }
            const auto saved = KeyValueStore(folder).all();
            EXPECT_EQ(saved.size(), KEYS + (changed ? 2u : 0u));
            EXPECT_TRUE(saved == held);
            EXPECT_EQ(sandbox.log().size(), linesBefore + 1);
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
            std::set<std::string> files = {"save.db"};
            if (!kept.empty()) {
                files.insert("save.db." + kept + "-1");
                EXPECT_TRUE(readFile(folder + "/save.db." + kept + "-1") == found);
            }
            std::set<std::string> besides = filesIn(folder);
            besides.erase("save.db.writing");
            EXPECT_EQ(besides, files);
        }
    }
}

TEST_F(Store, SaveWrittenBeforeFilesWereMarkedLoadsAndIsMarkedByItsFirstChange) {
    std::string statements = "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);";
    for (int key = 0; key < KEYS; ++key) {
        statements += format("INSERT INTO store VALUES('%d', '%s');", key, valueOf(3));
    }
    const std::string older = sqliteFile(sandbox.path("older.db"), statements);
    sandbox.write("save/save.db", older);
    {
        HeadlessHost host(sandbox.bareOptions());
        EXPECT_EQ(store().all().size(), std::size_t{KEYS});
        EXPECT_EQ(store().getString("129"), valueOf(3));
        const std::size_t lines = sandbox.log().size();
        store().flush();
        host.frames();
        EXPECT_TRUE(readFile(sandbox.path("save/save.db")) == older);
        save(host, 4);
        EXPECT_EQ(sandbox.log().size(), lines);
    }
    EXPECT_EQ(savedGeneration(), 4);
    // Nothing was kept beside it.
    for (const std::string& name : filesIn(sandbox.path("save"))) {
        EXPECT_TRUE(name == "save.db" || name == "save.db.writing") << name;
    }

    // From then on, the older save put back in its place is another file.
    {
        HeadlessHost host(sandbox.bareOptions());
        sandbox.write("save/save.db", older);
        save(host, 5);
    }
    EXPECT_EQ(savedGeneration(), 5);
    EXPECT_TRUE(readFile(sandbox.path("save/save.db.replaced-1")) == older);
}

TEST_F(Store, FolderMadeAgainIsLockedAgainAtTheNextSave) {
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

TEST_F(Store, SaveLinkedFromAnotherFolderIsRefusedToASecondCopyAsItsFolderIs) {
    {
        KeyValueStore first(sandbox.path("a"));
        first.setInt("a", 1);
        first.flush();
        first.commit();
    }
    fs::create_directory(sandbox.path("b"));
    fs::create_symlink("../a/save.db", sandbox.path("b/save.db"));
    for (const auto& [mine, theirs] : {std::pair{"a", "b"}, std::pair{"b", "a"}}) {
        const KeyValueStore game(sandbox.path(mine));
        EXPECT_THROW(KeyValueStore{sandbox.path(theirs)}, StoreError) << mine << " came first";
    }

    // Written again whole, the save stays where the link leads.
    {
        KeyValueStore linked(sandbox.path("b"));
        fs::remove(sandbox.path("a/save.db"));
        linked.setInt("b", 2);
        linked.flush();
        linked.commit();
    }
    EXPECT_TRUE(fs::is_symlink(sandbox.path("b/save.db")));
    EXPECT_EQ(KeyValueStore(sandbox.path("a")).all(),
              (std::unordered_map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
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
