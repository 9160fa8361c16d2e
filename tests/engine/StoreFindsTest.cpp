// What the store finds in the save's place and beside it, and file systems that refuse some of what it asks.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "engine/StoreTest.h"
#include "support/SystemCalls.h"

namespace quorravel {
namespace {

namespace fs = std::filesystem;
using SystemCalls::Call;

/// The highest the memory of this process has been, in kilobytes.
long peakMemory() {
    // The line reads "VmHWM:", blanks, a number and "kB". Cutting the six characters of the name
    // leaves text whose leading blanks std::stol skips and at whose unit it stops. With no such
    // line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

/// Runs the work in a process of its own, which a wait for ever ends within a minute.
bool withinAMinute(const std::function<void()>& work) {
    // The default action of SIGALRM ends the process, so a wait on a pipe that nobody writes to
    // becomes a failed result instead of a hung test. What the work changes in memory stays in its
    // own process, so callers check the store's errors and notices inside the work and look only
    // at the disk afterwards.
    return runInChildProcess([&] {
        alarm(60);
        work();
    });
}

// The paths start from the sandbox of the base class, which is ready before these members are
// made. A test that uses them works on one folder, and clears it itself where it goes through
// several cases.
struct StoreFinds : Store {
    // Each path is built from the one before it, so the order of declaration matters.
    const std::string folder = sandbox.path("save"), file = folder + "/save.db", writing = file + ".writing";

    /// Two saves, after which the one before the last waits beside the save.
    void saveTwice(KeyValueStore& game) {
        save(game, 1);
        save(game, 2);
        // This ASSERT returns from the helper alone: a test that calls it goes on after a failure
        // here.
        ASSERT_TRUE(fs::is_regular_file(writing));
    }

    /// The names in the folder beside the save and the file it is written into.
    std::set<std::string> besides() const {
        // Erasing a name that is not there does nothing, so the result is the same whether or not
        // a save before the last is waiting.
        std::set<std::string> names = filesIn(folder);
        names.erase("save.db");
        names.erase("save.db.writing");
        return names;
    }
};

// Each thing is put under the name the store writes into, between the second save and the third.
// The store may neither wait on it, nor write through it into another file, nor delete it when it
// has no other name.
TEST_F(StoreFinds, WhatStandsWhereTheSaveIsWrittenIsKeptAsideAndNeverWrittenThrough) {
    const struct {
        const char* name;
        std::function<void(const std::string& writing)> apply;
        /// Whether it is kept beside the save, rather than left to its other name.
        bool kept;
    } things[] = {
        // Made right after a save, a pipe can have the number of the file that it replaces.
        {"a pipe", [](const std::string& at) { fs::remove(at), mkfifo(at.c_str(), 0644); }, true},
        {"a folder",
         [](const std::string& at) {
             // The regular file has to go first, since no folder can be made under a name that a
             // file holds. The inner folder makes sure that the thing is not empty, so a plain
             // remove would fail on it.
             fs::remove(at);
             fs::create_directories(at + "/inside");
         },
         true},
        {"a backup's second name, as a copy of the folder by links makes",
         [this](const std::string& at) { fs::create_hard_link(at, sandbox.path("backup.db")); }, false},
    };
    for (const auto& [name, apply, kept] : things) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::remove(sandbox.path("backup.db"));
        std::string backup;
        ASSERT_TRUE(withinAMinute([&] {
            KeyValueStore game(folder);
            std::vector<StoreNotice> told;
            game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            saveTwice(game);
            // The comma makes the change happen before the type is read. symlink_status looks at
            // the name itself and opens nothing, so a pipe does not hold it up.
            const fs::file_type type = (apply(writing), fs::symlink_status(writing).type());
            backup = readFile(sandbox.path("backup.db")).value_or("");
            // Generation 3 meets the thing. Generations 4 and 5 show that the store has gone back
            // to its usual course and does not keep or tell the same find again.
            for (const int generation : {3, 4, 5}) save(game, generation);
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
            if (kept) {
                EXPECT_EQ(besides(), std::set<std::string>{"save.db.replaced-1"});
                EXPECT_EQ(fs::symlink_status(file + ".replaced-1").type(), type);
                EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::FoundFileKept, file + ".replaced-1"}}));
            } else {
                EXPECT_EQ(besides(), std::set<std::string>{});
                EXPECT_EQ(told, std::vector<StoreNotice>{});
                // The contents are compared inside EXPECT_TRUE so that a failure does not print
                // whole database files.
                EXPECT_TRUE(readFile(sandbox.path("backup.db")) == backup);
            }
        }));
        // Read once the child process is over, since a store that is still open keeps its folder
        // to itself.
        EXPECT_EQ(savedGeneration(), 5);
    }
}

// The counterpart of the test above, for the save's own name. The third save has to put its file
// where something else now stands, and the find must end up under save.db.replaced-1 with what it
// held, be it a link's target, a size or bytes.
TEST_F(StoreFinds, WhatStandsInTheSavesPlaceIsKeptOnceAndToldOnceWhateverItIs) {
    const std::string elsewhere = sandbox.write("elsewhere.db", anotherSave());
    const std::string other = *readFile(elsewhere);
    const struct {
        const char* name;
        std::function<void()> apply;
        std::function<void(const std::string& kept)> check;
    } things[] = {
        {"a link to another save",
         [&] {
             fs::remove(file);
             fs::create_symlink(elsewhere, file);
         },
         [&](const std::string& kept) { EXPECT_EQ(fs::read_symlink(kept), elsewhere); }},
        {"a pipe", [&] { fs::remove(file), mkfifo(file.c_str(), 0644); },
         [&](const std::string& kept) { EXPECT_TRUE(fs::is_fifo(kept)); }},
        // Never read, it takes no memory.
        {"a file far larger than a save",
         [&] {
             fs::remove(file);
             std::ofstream(file) << "x";
             // Growing the file from 1 byte to 256 << 20, which is 268,435,456 bytes, leaves a
             // hole, so the case costs next to no disk space where the file system keeps files
             // sparse.
             fs::resize_file(file, 256 << 20);
         },
         [&](const std::string& kept) { EXPECT_EQ(fs::file_size(kept), 256u << 20); }},
        {"a save written into by another program as it is swapped",
         [&] {
             // The write lands after the store has had its chance to look at the file and before
             // the swap, so a look taken earlier cannot show it. Only what comes out of the swap
             // tells that the bytes have changed.
             SystemCalls::before(Call::Swap, [&] {
                 const int out = ::open(file.c_str(), O_WRONLY);
                 // The file is written from its start without being cut. The check for equal
                 // contents therefore also rests on the save being no longer than the other one.
                 EXPECT_EQ(pwrite(out, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
                 close(out);
             });
         },
         [&](const std::string& kept) { EXPECT_TRUE(readFile(kept) == other); }},
    };
    for (const auto& [name, apply, check] : things) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        const SystemCalls::Rules rules;
        ASSERT_TRUE(withinAMinute([&] {
            KeyValueStore game(folder);
            std::vector<StoreNotice> told;
            game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            saveTwice(game);
            // The peak never goes down, so it is noted after two usual saves. What is measured
            // below is growth beyond what an ordinary save already needed.
            const long memory = peakMemory();
            apply();
            for (const int generation : {3, 4}) save(game, generation);
            // Both sides are in kilobytes: 64 << 10 is 65,536, or 64 megabytes. Reading the
            // 256-megabyte file into memory would add 262,144 and go well past it.
            EXPECT_LT(peakMemory() - memory, 64 << 10);
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
            EXPECT_EQ(besides(), std::set<std::string>{"save.db.replaced-1"});
            EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::FoundFileKept, file + ".replaced-1"}}));
            check(file + ".replaced-1");
        }));
        EXPECT_EQ(savedGeneration(), 4);
        // In the first case the link led here, so a store that wrote through it would have changed
        // this file.
        EXPECT_TRUE(readFile(elsewhere) == other);
    }
}

// Each case sets rules for one save, the third, while another file comes in its way. Whatever path
// the store takes when a call is refused, that file must be found whole afterwards under the
// expected name. Errors and notices are not checked here, only what is on disk.
TEST_F(StoreFinds, WhereTheFileSystemRefusesToSwapOrLinkNothingThatWasFoundIsLost) {
    const std::string other = anotherSave();
    // The rename puts a different file under the save's name in one step. Nothing is written into
    // the file that the store wrote itself.
    const auto moveIn = [&] { fs::rename(sandbox.write("incoming", other), file); };
    const struct {
        const char* name;
        /// Sets the rules for the save after two.
        std::function<void()> rules;
        /// How the file that came is kept.
        std::string kept = "save.db.replaced-1";
    } cases[] = {
        {"no swap, and a file moved in as the save is put in place",
         [&] {
             // Linux answers EINVAL for a rename flag that the file system does not support and
             // ENOSYS for a call that the kernel does not have. The next case uses the second, so
             // both answers have to lead to another way of putting the save in place.
             SystemCalls::fail(Call::Swap, EINVAL);
             SystemCalls::before(Call::Swap, moveIn);
         }},
        {"no swap at all",
         [&] {
             SystemCalls::fail(Call::Swap, ENOSYS);
             SystemCalls::before(Call::Swap, moveIn);
         }},
        {"no swap nor second names, and another save copied over it",
         [&] {
             // Here the other save is there before the third save begins, so no hook is needed.
             // With both the swap and the second name refused, neither can serve to keep it.
             sandbox.write("save/save.db", other);
             SystemCalls::fail(Call::Swap, EINVAL);
             SystemCalls::fail(Call::SecondName, EPERM);
         }},
        {"the file that came cannot be moved to its name at first",
         [&] {
             SystemCalls::before(Call::Swap, moveIn);
             // Both kinds of move are refused at first, so the case holds whichever of them the
             // store tries. The file that came must not be given up because its first move failed.
             SystemCalls::fail(Call::MoveWhereNothingIs, EIO, 1);
             SystemCalls::fail(Call::Move, EIO, 1);
         }},
        {"a file comes under the name it is to be kept as",
         [&] {
             SystemCalls::before(Call::Swap, moveIn);
             // The test for existence matters: the hook can run before several moves, and without
             // it a later run would write over a file that the store had already kept under this
             // name.
             const auto squat = [&] {
                 if (!fs::exists(file + ".replaced-1")) sandbox.write("save/save.db.replaced-1", "someone's");
             };
             SystemCalls::before(Call::MoveWhereNothingIs, squat);
             SystemCalls::before(Call::Move, squat);
         },
         "save.db.replaced-2"},
        {"the save deleted, and a file comes just as the new one goes where nothing stood",
         [&] {
             fs::remove(file);
             bool once = false;
             // The flag is captured by copy because the local variable is gone by the time the
             // hooks run. Each of the two hooks gets its own copy. The first call uses the flag up
             // even when a file already stands there, so one hook can bring in the file at most
             // once.
             const auto come = [&, once]() mutable {
                 if (!std::exchange(once, true) && !fs::exists(file)) moveIn();
             };
             SystemCalls::before(Call::MoveWhereNothingIs, come);
             SystemCalls::before(Call::Move, come);
         }},
    };
    for (const auto& [name, rules, kept] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        const SystemCalls::Rules cleared;
        ASSERT_TRUE(withinAMinute([&] {
            KeyValueStore game(folder);
            saveTwice(game);
            // Set after the first two saves, which therefore run without hindrance and leave a
            // save before the last to work with.
            rules();
            save(game, 3);
            // From here nothing is refused. Generations 4 and 5 must succeed and must leave the
            // kept file alone, even if the third save could not be finished.
            SystemCalls::clear();
            save(game, 4);
            save(game, 5);
            EXPECT_TRUE(readFile(folder + "/" + kept) == other);
            // In the case with the taken name, the file that was there first must keep its
            // contents, and the store moves on to the next number.
            if (kept != "save.db.replaced-1") {
                EXPECT_TRUE(readFile(file + ".replaced-1") == "someone's");
            }
        }));
        EXPECT_EQ(savedGeneration(), 5);
    }
}

// Saves go by turns into two files, so the fourth save would usually be written over the file of
// the second. With the folder not synced after the third, that file may be the one a restart
// finds, and it has to stay as it was.
TEST_F(StoreFinds, TheSaveBeforeTheLastIsWrittenOverOnlyOnceItsFolderHasSynced) {
    std::vector<StoreNotice> told;
    std::string before;
    {
        const SystemCalls::Rules rules;
        KeyValueStore game(folder);
        game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        saveTwice(game);
        // Should the system stop now, the folder may still name this save's file rather than the new one.
        const int last = ::open(file.c_str(), O_RDONLY);
        before = *readFile(file);
        SystemCalls::fail(Call::FolderSync, EIO, 1);
        save(game, 3);
        EXPECT_EQ(sandbox.errors().size(), 1u);
        // This save succeeds, as the single error above and the generation read at the end show,
        // but it must go into a file other than the one held open.
        save(game, 4);
        std::string still(before.size(), '\0');
        EXPECT_EQ(pread(last, still.data(), still.size(), 0), static_cast<ssize_t>(still.size()));
        close(last);
        EXPECT_TRUE(still == before);
    }
    // One failed save gives one notice, and the success after it gives none.
    EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::SaveFailing, folder}}));
    EXPECT_EQ(savedGeneration(), 4);
}

// With two files used by turns, generations 3 and 4 are the small saves that follow the large
// generations 1 and 2, and generation 5 follows a small one. Nothing of a longer file may be left
// behind a shorter save.
TEST_F(StoreFinds, ASaveSmallerThanTheOneBeforeItIsExactlyWhatTheGameHolds) {
    std::vector<StoreNotice> told;
    std::unordered_map<std::string, std::string> held;
    {
        KeyValueStore game(folder);
        game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        saveTwice(game);
        for (int generation = 3; generation < 6; ++generation) {
            // All keys but "0" go. In the later rounds they are already gone, and erasing them
            // again must do no harm.
            for (int key = 1; key < KEYS; ++key) game.erase(std::to_string(key));
            game.setInt("round", generation);
            game.flush();
            game.commit();
        }
        held = game.all();
        EXPECT_EQ(checkOf(file), "ok");
    }
    EXPECT_EQ(told, std::vector<StoreNotice>{});
    EXPECT_EQ(besides(), std::set<std::string>{});
    // The block above has closed the first store, so its folder can be opened again here.
    EXPECT_TRUE(KeyValueStore(folder).all() == held);
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

void writeTo(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// After two saves the file holds generation 2 and the one beside it generation 1. Each case spoils
// the save while no store is open, and the next start must go on from generation 1 or from
// nothing, and say which.
TEST_F(StoreFinds, ADamagedSaveAtTheStartGivesWayToTheWholeSaveBeforeIt) {
    const auto zeroLastPage = [&](const std::string& path) {
        std::string bytes = *readFile(path);
        // The page is replaced by as many zeros, so the size does not give the damage away. The
        // file has to be at least 4096 bytes long, or the position would wrap around and replace
        // would throw.
        bytes.replace(bytes.size() - 4096, 4096, 4096, '\0');
        writeTo(path, bytes);
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        /// The generation that the game goes on from; 0 for a new game.
        int goesOnFrom;
    } cases[] = {
        {"its last page zeroed", [&] { zeroLastPage(file); }, 1},
        {"a pipe in its place", [&] { fs::remove(file), mkfifo(file.c_str(), 0644); }, 1},
        {"its last page zeroed, with an older version's journal beside it",
         [&] {
             zeroLastPage(file);
             writeTo(file + "-journal", "");
         },
         1},
        // Only what the game wrote whole, sealed, is taken up.
        {"its last page zeroed, and the one before a save without a seal",
         [&] {
             zeroLastPage(file);
             // A sound database with the right table, but without what marks it as written whole
             // by the game. It must not be taken for an earlier save.
             writeTo(writing, sqliteFile(sandbox.path("unsealed.db"),
                                         "CREATE TABLE store(key TEXT PRIMARY KEY, value "
                                         "TEXT); INSERT INTO store VALUES('0', 'x')"));
         },
         0},
        {"its last page zeroed, and the one before too",
         [&] {
             zeroLastPage(file);
             zeroLastPage(writing);
         },
         0},
        // Deleted by the player, it is not taken up again.
        {"deleted", [&] { fs::remove(file); }, 0},
    };
    for (const auto& [name, spoil, goesOnFrom] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        std::string earlier;
        {
            KeyValueStore game(folder);
            saveTwice(game);
            earlier = *readFile(writing);
        }
        spoil();
        const fs::file_type spoiled = fs::symlink_status(file).type();
        const std::optional<std::string> damaged = readFile(file);
        std::vector<StoreNotice> told;
        {
            KeyValueStore game(folder);
            // The save is judged in the constructor, before anyone can listen. The notice must
            // still reach a listener that is set afterwards.
            game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            EXPECT_EQ(game.all().size(), goesOnFrom ? std::size_t{KEYS} : 0u);
            EXPECT_EQ(game.getString("0"), goesOnFrom ? valueOf(goesOnFrom) : "");
            EXPECT_EQ(game.damagedSavePath(), spoiled == fs::file_type::not_found ? "" : file + ".damaged-1");
        }
        if (spoiled == fs::file_type::not_found) {
            EXPECT_EQ(told, std::vector<StoreNotice>{});
            continue;
        }
        const auto kind = goesOnFrom ? StoreNotice::Kind::EarlierSaveRestored : StoreNotice::Kind::DamagedSaveSetAside;
        EXPECT_EQ(told, (std::vector<StoreNotice>{{kind, file + ".damaged-1"}}));
        EXPECT_EQ(fs::symlink_status(file + ".damaged-1").type(), spoiled);
        // Only a regular file has bytes to compare. For the pipe, the check of its type above is
        // enough.
        EXPECT_TRUE(spoiled != fs::file_type::regular || readFile(file + ".damaged-1") == damaged);
        // Taken up, it is on disk at once.
        EXPECT_TRUE(!goesOnFrom || readFile(file) == earlier);
        // The expected result comes from the word "journal" in the name of the case, so renaming a
        // case can change what is checked.
        EXPECT_EQ(fs::exists(file + ".damaged-1-journal"), std::string(name).find("journal") != std::string::npos);
    }
}

// Goes through 2 folders, 4 saves and 3 journals, 24 starts in all. None may throw, and the values
// loaded depend on whether the journal can and should be played back.
TEST_F(StoreFinds, AnOlderVersionsJournalNeverKeepsTheGameFromStarting) {
    std::string values = "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);";
    for (int key = 0; key < KEYS; ++key) {
        values += "INSERT INTO store VALUES('" + std::to_string(key) + "', '" + valueOf(3) + "');";
    }
    const std::string older = sqliteFile(sandbox.path("older.db"), values);
    // A journal of a change cut short, as an older version killed in the middle of a save left it.
    writeTo(sandbox.path("half.db"), older);
    leaveHalfWritten(sandbox.path("half.db"));
    const std::string halfWritten = *readFile(sandbox.path("half.db"));
    // If the file had not changed, playing the journal back would prove nothing.
    ASSERT_NE(halfWritten, older);
    const std::string hot = *readFile(sandbox.path("half.db-journal"));
    // Older versions kept the journal at all times, its header zeroed once a change was whole.
    const std::string cold = std::string(512, '\0') + hot.substr(512);

    std::string longFolder = sandbox.path("");
    // Three parts of 180 letters and a slash add 543 characters. Each part stays under the 255
    // that Linux allows for a name, while the whole is longer than the 512 that SQLite's Unix file
    // layer takes.
    for (int part = 0; part < 3; ++part) longFolder += "/" + std::string(180, 'f');
    for (const std::string& place : {folder, longFolder}) {
        for (const auto& [save, saveName] : {std::pair<std::optional<std::string>, const char*>{older, "a sound save"},
                                             {halfWritten, "a save half written"},
                                             {std::string("not a database"), "a damaged save"},
                                             {std::nullopt, "no save"}}) {
            for (const auto& [journal, journalName] : {std::pair{std::string(), "an empty journal"},
                                                       {cold, "a journal of a whole change"},
                                                       {hot, "a journal of a change cut short"}}) {
                SCOPED_TRACE(std::string(saveName) + " and " + journalName + (place == folder ? "" : ", far down"));
                fs::remove_all(place);
                fs::create_directories(place);
                if (save) writeTo(place + "/save.db", *save);
                writeTo(place + "/save.db-journal", journal);
                const bool halfAndHot = save == halfWritten && journal == hot;
                // Where SQLite cannot reach the file, a change cut short cannot be put back, and the save is set aside.
                const bool unplayable = journal == hot && place != folder;
                std::unordered_map<std::string, std::string> loaded;
                // The store is a temporary and closes at the end of the statement, so the next
                // round can clear the folder and open it again.
                ASSERT_NO_THROW(loaded = KeyValueStore(place).all());
                if (unplayable) {
                    EXPECT_TRUE(loaded.empty());
                    // The journal goes aside together with the save it belongs to. Where there was
                    // no save, there is nothing to set aside and no such name appears.
                    EXPECT_EQ(fs::exists(place + "/save.db.damaged-1-journal"), save.has_value());
                } else if (save == older || halfAndHot) {
                    // The journal holds the pages as they were before the change. Played back into
                    // the half-written save it restores generation 3, and beside a sound save it
                    // changes nothing that was stored.
                    EXPECT_EQ(loaded.size(), std::size_t{KEYS});
                    EXPECT_EQ(loaded["7"], valueOf(3));
                } else if (save == halfWritten) {
                    // Nothing says that it was cut short: it is read as it stands.
                    EXPECT_EQ(loaded.size(), std::size_t{KEYS});
                } else {
                    // A damaged save or none gives a new game, whichever journal lies beside it.
                    EXPECT_TRUE(loaded.empty());
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

// SQLite finds a journal by the name of its database with "-journal" added. The two therefore have
// to be renamed as a pair: left behind, the journal would be taken for one of the new save.
TEST_F(StoreFinds, AFileKeptBesideTheSaveTakesItsJournalAlong) {
    // A copy of an older version's folder, put back over the save by a backup tool.
    const std::string other = anotherSave(), journal = "a journal of the other save";
    {
        KeyValueStore game(folder);
        saveTwice(game);
        sandbox.write("save/save.db", other);
        sandbox.write("save/save.db-journal", journal);
        save(game, 3);
    }
    EXPECT_TRUE(readFile(file + ".replaced-1") == other);
    EXPECT_TRUE(readFile(file + ".replaced-1-journal") == journal);
    EXPECT_FALSE(fs::exists(file + "-journal"));
    EXPECT_EQ(savedGeneration(), 3);
}

TEST_F(StoreFinds, WhereSecondNamesAreRefusedTheLinkToTheSaveIsMadeAgainAllTheSame) {
    KeyValueStore(sandbox.path("a")).setInt("a", 1);
    // Whatever the temporary store above left, the link's target is now an empty file, which the
    // first save through the link has to cope with.
    sandbox.write("a/save.db", "");
    fs::create_directory(folder);
    // A relative link is resolved from the folder that holds it, so this leads to the save in the
    // folder "a" beside this one.
    fs::create_symlink("../a/save.db", file);
    const SystemCalls::Rules rules;
    std::unordered_map<std::string, std::string> held;
    std::vector<StoreNotice> told;
    {
        KeyValueStore linked(folder);
        linked.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        save(linked, 1);
        SystemCalls::fail(Call::SecondName, EPERM);
        // What stands where the link is made goes aside too.
        fs::create_directories(folder + "/save.db.linking/inside");
        for (const int generation : {2, 3}) {
            // A link that cannot have a second name, nor be copied.
            fs::remove(file);
            // Nothing is ever made at the target in this test, so the link leads nowhere and there
            // are no contents to copy. Keeping it means keeping the link itself.
            fs::create_symlink("../elsewhere.db", file);
            save(linked, generation);
            EXPECT_EQ(fs::read_symlink(file), "../a/save.db");
        }
        held = linked.all();
    }
    SystemCalls::clear();
    EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
    // The numbers follow the order of the finds: the folder first, then the link of generation 2,
    // then that of generation 3.
    EXPECT_TRUE(fs::is_directory(file + ".replaced-1/inside"));
    EXPECT_EQ(fs::read_symlink(file + ".replaced-2"), "../elsewhere.db");
    EXPECT_EQ(fs::read_symlink(file + ".replaced-3"), "../elsewhere.db");
    EXPECT_EQ(told.size(), 3u);
    EXPECT_TRUE(KeyValueStore(folder).all() == held);
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

/// Makes a file or folder immutable, or changeable again. Says whether it could.
bool setImmutable(const std::string& path, bool on) {
    const int handle = ::open(path.c_str(), O_RDONLY);
    int flags = 0;
    // The flags are read first so that the others survive the change. If reading fails, as it does
    // with a handle that could not be opened, the && stops before anything is set. The comma works
    // out the new flags just before they are handed over.
    const bool done =
        ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0 &&
        (flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL, ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0);
    close(handle);
    return done;
}

// Three saves fail in a row, then one succeeds. The failed ones may leave no files behind, and
// their errors must give the real reason.
TEST_F(StoreFinds, InAFolderThatCannotBeChangedEachTryTellsWhyAndLeavesNothingToKeepAfter) {
    std::vector<StoreNotice> told;
    {
        KeyValueStore game(folder);
        game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        saveTwice(game);
        // The skip leaves the test before anything has been locked. Past this point the folder
        // must be made changeable again before a check may end the test, or the sandbox could not
        // be cleared.
        if (!setImmutable(folder, true)) GTEST_SKIP() << "Folders cannot be made immutable here.";
        for (const int generation : {3, 4, 5}) save(game, generation);
        EXPECT_TRUE(setImmutable(folder, false));
        ASSERT_EQ(sandbox.errors().size(), 3u);
        for (const std::string& error : sandbox.errors()) {
            EXPECT_THAT(error, testing::HasSubstr(std::strerror(EPERM)));
            // Trying one free name after another could end in a message that a file exists. That
            // would hide that the folder refuses changes.
            EXPECT_THAT(error, testing::Not(testing::HasSubstr(std::strerror(EEXIST))));
        }
        save(game, 6);
    }
    // Three errors are logged but the failure is told once, as nothing succeeded in between.
    EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::SaveFailing, folder}}));
    EXPECT_EQ(besides(), std::set<std::string>{});
    EXPECT_EQ(savedGeneration(), 6);
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

TEST_F(StoreFinds, ChangesThatAnotherToolLeftInItsLogBesideTheSaveAreReadWithIt) {
    {
        KeyValueStore game(folder);
        saveTwice(game);
    }
    // A change by hand that is to hold takes the seal away. The tool is stopped before it puts its changes in the file,
    // as one killed would be.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; DROP VIEW seal; UPDATE store SET value = 'by hand' WHERE key = '7'",
                     nullptr, nullptr, nullptr);
        // Ends the child without closing the database, so the log stays beside the save, and
        // without running the test program's own cleanup a second time.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // The header of such a log is 32 bytes long. Anything more means that changes were really
    // written to it, without which the test would prove nothing.
    ASSERT_GT(fs::file_size(file + "-wal"), 32u);
    const KeyValueStore game(folder);
    EXPECT_EQ(game.damagedSavePath(), "");
    EXPECT_EQ(game.all().size(), std::size_t{KEYS});
    EXPECT_EQ(game.getString("7"), "by hand");
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

// The store clears the name by moving what it believes is its own old save. The hook changes what
// stands there in the last moment, so the store has to look at what it moved before it lets go of
// it.
TEST_F(StoreFinds, WhatComesWhereTheSaveIsWrittenJustAsTheGameClearsItIsKept) {
    const SystemCalls::Rules rules;
    std::vector<StoreNotice> told;
    {
        KeyValueStore game(folder);
        game.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
        saveTwice(game);
        // With a backup's second name, the save before the last is not written over but cleared.
        fs::create_hard_link(writing, sandbox.path("backup.db"));
        SystemCalls::before(Call::Move, [&] { fs::remove(writing), mkfifo(writing.c_str(), 0644); });
        save(game, 3);
    }
    EXPECT_TRUE(fs::is_fifo(file + ".replaced-1"));
    EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::FoundFileKept, file + ".replaced-1"}}));
    EXPECT_EQ(savedGeneration(), 3);
}

}  // namespace
}  // namespace quorravel

namespace quorravel {
namespace {

// Opening or reading a pipe that nobody writes to can wait for ever, so the start runs under the
// time limit. All values must still load, and the save must not be taken for damaged.
TEST_F(StoreFinds, APipeBesideTheSaveThatSQLiteWouldOpenNeverHoldsUpTheStart) {
    const struct {
        const char* name;
        /// Where the pipe is made.
        const char* pipe;
    } cases[] = {
        // A log of changes beside a save that keeps a journal: SQLite looks for the journal too.
        {"a pipe for a journal, and a log", "-journal"},
        {"a pipe for the memory of a log", "-shm"},
    };
    for (const auto& [name, pipe] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        {
            KeyValueStore game(folder);
            saveTwice(game);
        }
        // The 4096 letters are no valid log, so no changes come from them. The file only has to be
        // there, as its presence is what leads SQLite on to its companions.
        writeTo(file + "-wal", std::string(4096, 'w'));
        mkfifo((file + pipe).c_str(), 0644);
        ASSERT_TRUE(withinAMinute([&] {
            const KeyValueStore game(folder);
            EXPECT_EQ(game.damagedSavePath(), "");
            EXPECT_EQ(game.all().size(), std::size_t{KEYS});
        }));
    }
}

}  // namespace
}  // namespace quorravel
