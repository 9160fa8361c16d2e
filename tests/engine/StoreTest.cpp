/*
 * Saves a game's values, disturbs the files or the process, and compares what a newly opened store
 * reads with what was held before. A change reaches the disk in three steps: it is set, flushed,
 * and then written at the end of a frame by the host or by a call to commit on a store used
 * directly. An open store keeps its folder to itself, so the tests close one, often by ending a
 * block, before they read the save back. Work that lowers the limits of the process or is to be
 * killed runs in a child process. The cipher and its text encoding are tested here as well.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/StoreTest.h"
#include "engine/base/Cipher.h"
#include "engine/base/Format.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveImage.h"

namespace quorravel {
namespace {

TEST(Cipher, MatchesTheKnownVectorAndRefusesWhatItDidNotWrite) {
    // The one-byte text comes out as eight bytes, the two 32-bit words that XXTEA needs at the
    // least, and as twelve characters of Base64.
    EXPECT_EQ(base64Encode(xxteaEncrypt("0", "abcdefghijkl")), "D7hjrXWpimY=");
    // Goes through the lengths 0 to 69, so the empty text and every remainder of a division by
    // four are covered. The first byte added is 0, which a routine working on C strings would
    // lose.
    for (std::string plain; plain.size() < 70; plain += static_cast<char>(plain.size() * 37)) {
        EXPECT_EQ(xxteaDecrypt(*base64Decode(base64Encode(xxteaEncrypt(plain, "key"))), "key"), plain);
    }
    const std::string cipher = xxteaEncrypt("a sword", "key");
    // Three ways to fail, each giving no result rather than garbage: a wrong key, a cipher whose
    // length is no longer a multiple of four, and a character outside the Base64 alphabet.
    EXPECT_FALSE(xxteaDecrypt(cipher, "other"));
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(1), "key"));
    EXPECT_FALSE(base64Decode("D7h*"));
}

TEST_F(Store, KeepsExactlyWhatWasFlushedByTheEndOfAFrame) {
    // The length is given because the text holds a zero byte after 21 characters, where a C string
    // would end. With that byte and the three of the last character it makes 25. The quote would
    // end a value in a statement put together as text.
    const std::string awkward("'); DROP TABLE store;\0剣", 25);
    {
        HeadlessHost host(sandbox.bareOptions());
        store().setString(awkward, awkward);
        store().setDouble("third", 1.0 / 3);
        store().setInt("erased", 1);
        store().flush();
        host.frames();
        // The key is already on disk by now, so this checks that an erasure is saved too and not
        // just left out of memory.
        store().erase("erased");
        store().flush();
        host.frames();
        // Frames pass after this change but no flush follows it. The last change below is flushed
        // but no frame ends after it. Neither may be found at the next start.
        store().setInt("never flushed", 1);
        host.frames();
        store().setInt("frame never ended", 1);
        store().flush();
    }
    const HeadlessHost host(sandbox.bareOptions());
    EXPECT_EQ(store().all().size(), 2u);
    EXPECT_EQ(store().getString(awkward), awkward);
    // Compared without tolerance: the number has to survive its way through the save to the last
    // bit.
    EXPECT_EQ(store().getDouble("third"), 1.0 / 3);
    // The value is there but is no whole number, so the fallback is returned instead of a rounded
    // 0.
    EXPECT_EQ(store().getInt("third", -1), -1);
}

// A child process saves without end until the parent kills it, at a slightly different moment in
// each round. What it leaves must be one whole save and never a mixture, also when the file was
// replaced, deleted or damaged between its saves.
TEST_F(Store, ProcessKilledWhileSavingLeavesAWholeSave) {
    const std::string other = anotherSave();
    const std::string file = sandbox.path("save/save.db"), writing = file + ".writing";
    const auto damage = [&] {
        // In place, as a failing disk does: a page that every save writes.
        const int out = ::open(file.c_str(), O_WRONLY);
        const std::string zeros(4096, '\0');
        // Zeros the second page, the bytes 4096 to 8191, and leaves the file's size and name as
        // they are.
        EXPECT_EQ(pwrite(out, zeros.data(), zeros.size(), 4096), static_cast<ssize_t>(zeros.size()));
        close(out);
    };
    // Either each save finds the file that the last one wrote, or another save has been put in its place, or the file
    // has been deleted or damaged, and the whole save is written again.
    enum class Before { Nothing, Replaced, Deleted, Damaged };
    for (const Before before : {Before::Nothing, Before::Replaced, Before::Deleted, Before::Damaged}) {
        SCOPED_TRACE(before == Before::Nothing    ? "its own file"
                     : before == Before::Replaced ? "another save in its place"
                     : before == Before::Deleted  ? "deleted"
                                                  : "damaged");
        for (int round = 0; round < 40; ++round) {
            // The first pipe tells the parent that the opening saves are done, the second that the
            // child has stopped between two saves.
            int saved[2], between[2];
            ASSERT_EQ(pipe(saved), 0);
            ASSERT_EQ(pipe(between), 0);
            // Each round counts from its own million, so a generation of at least this number was
            // saved in this round and is not left from an earlier one in the same folder.
            const int first = round * 1'000'000;
            // Every other round with damage, the game is stopped between two saves, some saves after damage it found.
            const bool stopBetween = before == Before::Damaged && round % 2 == 1;
            // Damage comes whenever the generation is a multiple of four, and the stop three saves
            // after it. In round 1 that is 1,000,007: damage at 1,000,004, then the saves 5, 6 and
            // 7, after which the last save and the one before it are both whole.
            const int stopAfter = first + 3 + 4 * (round % 3);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                HeadlessHost host(sandbox.bareOptions());
                save(host, first);
                // Then a save before the last stands beside it, however soon the game is killed.
                if (before == Before::Damaged) save(host, first);
                // Closing the end is the signal itself: the parent's read returns 0 once no one
                // can write to the pipe any more.
                close(saved[1]);
                for (int generation = first;;) {
                    if (before == Before::Replaced) {
                        fs::rename(sandbox.write("incoming", other), file);
                    } else if (before == Before::Deleted && generation % 2 == 0) {
                        fs::remove(file);
                    } else if (before == Before::Damaged && generation % 4 == 0) {
                        damage();
                    }
                    save(host, ++generation);
                    if (stopBetween && generation == stopAfter) {
                        (void)!write(between[1], "s", 1);
                        // Waits here for the kill, so that no save is under way when it comes.
                        pause();
                    }
                }
            }
            // The parent has to close its own copies of the writing ends, or the read below would
            // wait for ever.
            close(saved[1]);
            close(between[1]);
            char nothing = 0;
            EXPECT_EQ(read(saved[0], &nothing, 1), 0);
            close(saved[0]);
            if (stopBetween) {
                EXPECT_EQ(read(between[0], &nothing, 1), 1);
            } else {
                // The delay grows from 0 to 39 times 137, which is 5343 microseconds, so the
                // rounds cut the saves short at different steps.
                usleep(round * 137);
            }
            close(between[0]);
            kill(child, SIGKILL);
            // Once the child has been waited for, it is surely gone and its hold on the folder
            // with it, so the folder can be opened here.
            waitpid(child, nullptr, 0);
            // Killed between a deletion and the save that follows it, the game has left nothing.
            if (before == Before::Deleted && !fs::exists(file)) continue;
            if (before != Before::Damaged) {
                // What a save that was cut short left is cleared away at the start.
                EXPECT_FALSE(fs::exists(writing) && (KeyValueStore(sandbox.path("save")), fs::exists(writing)));
                const int generation = savedGeneration();
                // With another save put in place, the kill may come before the next save of the
                // game, and then the other save's generation is the right answer.
                EXPECT_TRUE(generation >= first || (before == Before::Replaced && generation == OTHER_GENERATION))
                    << generation;
                continue;
            }
            // Damaged after the game stopped, the save gives way to the one before it where that one is whole: always,
            // unless the game was killed as it wrote over it, or right after damage that it found.
            std::unordered_map<std::string, std::string> values;
            bool sealed = false;
            const std::optional<std::string> earlier = readFile(writing);
            // Works out independently whether the earlier save can be taken up: it must read as
            // sound, carry the seal and hold values. The outcome of the start below is measured
            // against this.
            const bool whole = earlier && SaveImage::read(*earlier, values, &sealed) == SaveImage::Reading::Sound &&
                               sealed && !values.empty();
            fs::remove_all(sandbox.path("save.aside"));
            damage();
            const KeyValueStore opened(sandbox.path("save"));
            EXPECT_NE(opened.damagedSavePath(), "");
            // Moved out of the folder, so damaged files do not pile up there over the rounds. The
            // place it goes to was cleared above.
            fs::rename(opened.damagedSavePath(), sandbox.path("save.aside"));
            if (!whole) {
                // A game stopped between two saves must have a whole earlier one. An earlier save
                // that is not whole is accepted only where the kill could hit at any time.
                EXPECT_FALSE(stopBetween);
                EXPECT_TRUE(opened.all().empty());
                continue;
            }
            EXPECT_TRUE(opened.all() == values);
            // All keys are written with the same value in each save, so a single differing key
            // would show a mixture of two generations.
            for (int key = 0; key < KEYS; ++key)
                EXPECT_EQ(opened.getString(std::to_string(key)), opened.getString("0"));
            // The generation stands in the value from its character 300 on. In round 1 the last
            // save, 1,000,007, has been damaged, so at least 1,000,006 must come back. Where the
            // kill came at any time, the two opening saves still promise the first generation.
            EXPECT_GE(std::stoi(opened.getString("0").substr(300)), stopBetween ? stopAfter - 1 : first);
        }
    }
}

// Runs twice, without and with a flush after the disk has room again. A failed save must not be
// tried again by itself in each frame, nor lost when the game flushes once more.
TEST_F(Store, FailedWriteIsLoggedAndTriedAgainWithTheNextFlush) {
    for (const bool retry : {false, true}) {
        EXPECT_TRUE(runInChildProcess([&] {
            // Whoever starts the game may leave the signal of a file grown too large to end it.
            std::signal(SIGXFSZ, SIG_DFL);
            HeadlessHost host(sandbox.bareOptions());
            save(host, 1);
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            // Lowers the soft limit alone, so it can be raised again later. A write past 20,000
            // bytes then fails, much as on a full disk, and also raises a signal that by default
            // ends the process. The child's survival shows that the store deals with it.
            const rlimit full{20'000, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            save(host, 2);
            // Five frames without a flush. The single error counted below shows that none of them
            // started another try.
            host.frames(5);
            setrlimit(RLIMIT_FSIZE, &usual);
            EXPECT_EQ(sandbox.errors().size(), 1u);
            if (retry) store().flush();
            host.frames();
        }));
        // Without the flush, generation 2 was held in memory alone and ended with the process.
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
        // With a limit of 0 not one byte can be written to a file, so a save fails at its very
        // first write.
        const rlimit full{0, usual.rlim_max};
        int generation = 0;
        // Generations 1 and 2 fail, 3 and 4 succeed, 5 and 6 fail. The notice comes with 1 and
        // again with 5, which makes two, and generation 4 is the last on disk.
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

// Six files that are no save of the game are put in its place one after another. Each must be set
// aside under a name of its own with its bytes unchanged, and the game must start new and be able
// to save.
TEST_F(Store, DamagedSaveIsSetAsideUntouchedAndANewOneWorks) {
    // One save alone, so that no earlier one waits beside it to be taken up in place of the
    // damaged one. The host closes when the lambda ends.
    const auto saveOnce = [&] {
        HeadlessHost host(sandbox.bareOptions());
        save(host, 7);
    };
    saveOnce();
    const std::string sound = *readFile(sandbox.path("save/save.db"));
    std::map<std::string, std::string> setAside;
    // This table has the right name and columns, but its key is not a primary key, so it does not
    // count as a save.
    const std::string keyless = sqliteFile(sandbox.path("keyless.db"),
                                           "CREATE TABLE store(key TEXT, value TEXT); INSERT INTO store VALUES(0, 1)");
    // Another program's database, or the save with its table renamed, is no save of the game either.
    const std::string foreign =
        sqliteFile(sandbox.path("foreign.db"), "CREATE TABLE other(x); INSERT INTO other VALUES(1)");
    const std::string renamed = sqliteFile(sandbox.path("renamed.db"),
                                           "CREATE TABLE kept(key TEXT PRIMARY KEY, value TEXT); INSERT INTO kept "
                                           "VALUES('0', '1')");
    for (const std::string& damaged : {std::string("not a database"), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(8192, 4096, 4096, 'z'), keyless, foreign, renamed}) {
        sandbox.write("save/save.db", damaged);
        {
            KeyValueStore opened(sandbox.path("save"));
            EXPECT_TRUE(opened.all().empty());
            setAside[opened.damagedSavePath()] = damaged;
            std::vector<StoreNotice> told;
            opened.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            // Checked right after the listener is set: what the constructor found out is handed
            // over at once, not with the next save.
            EXPECT_EQ(told,
                      (std::vector<StoreNotice>{{StoreNotice::Kind::DamagedSaveSetAside, opened.damagedSavePath()}}));
        }
        saveOnce();
        EXPECT_EQ(savedGeneration(), 7);
    }
    // The map goes by path, so six entries mean that no name was used twice. A name used again
    // would have replaced an earlier damaged file.
    EXPECT_EQ(setAside.size(), 6u);
    for (const auto& [path, bytes] : setAside) EXPECT_TRUE(readFile(path) == bytes) << path;
}

// The save is lost or changed while the game runs, in nine ways, each followed by a save with a
// change and by one without. Either way the whole save must be on disk again, and what was found
// is kept if it held anything.
TEST_F(Store, SaveThatIsNoLongerItsOwnIsKeptAndWrittenAgainWhole) {
    const std::string folder = sandbox.path("save"), file = folder + "/save.db";
    const std::string other = anotherSave();
    const auto overwrite = [&](const std::string& bytes) {
        // Replaces as many bytes at the start as are given and keeps the rest. The old contents
        // are read before the file is written.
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
        // Without a change, the flush alone has to notice the loss. Otherwise a player who changes
        // nothing more would end up without a save.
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
                    // The 16 bytes from 24 on hold SQLite's change counter, the number of pages
                    // and the list of free pages. With these and the size alike, neither can tell
                    // the two files apart, so the store has to see the difference some other way.
                    ASSERT_EQ(own.substr(24, 16), other.substr(24, 16));
                }
                apply();
                // Taken before the next save, as this is what must be found again under the name
                // it is kept by.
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
            // The keys "changed" and "then" come on top of the usual ones where the case makes
            // changes.
            EXPECT_EQ(saved.size(), KEYS + (changed ? 2u : 0u));
            EXPECT_TRUE(saved == held);
            // One line in the log for the loss, although a second save may have followed. That one
            // found its own file again and had nothing to say.
            EXPECT_EQ(sandbox.log().size(), linesBefore + 1);
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
            std::set<std::string> files = {"save.db"};
            if (!kept.empty()) {
                files.insert("save.db." + kept + "-1");
                EXPECT_TRUE(readFile(folder + "/save.db." + kept + "-1") == found);
            }
            std::set<std::string> besides = filesIn(folder);
            besides.erase("save.db.writing");
            // The whole list is compared, so a journal or a temporary file left in the folder
            // fails the test as well.
            EXPECT_EQ(besides, files);
        }
    }
}

// Older saves have to load as they are, stay untouched until something changes, and then be turned
// into a new save without being taken for a foreign file.
TEST_F(Store, SavesOfOlderVersionsLoadWithEveryKey) {
    std::string values = "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);";
    for (int key = 0; key < KEYS; ++key) values += format("INSERT INTO store VALUES('%d', '%s');", key, valueOf(3));
    const struct {
        const char* name;
        std::string statements;
        bool halfWritten;
    } versions[] = {
        {"before files were marked", values, false},
        {"with its mark in a table of its own",
         values + "CREATE TABLE writer(mark TEXT); INSERT INTO writer VALUES('7')", false},
        {"with its mark in the header", values + "PRAGMA user_version = 123456", false},
        {"killed in the middle of a save", values, true},
    };
    for (const auto& [name, statements, halfWritten] : versions) {
        SCOPED_TRACE(name);
        fs::remove_all(sandbox.path("save"));
        fs::remove(sandbox.path("older.db"));
        const std::string older = sqliteFile(sandbox.path("older.db"), statements);
        sandbox.write("save/save.db", older);
        if (halfWritten) {
            // Leaves a file with part of a change in it, and the journal that can undo it. The two
            // checks below make sure of both.
            leaveHalfWritten(sandbox.path("save/save.db"));
            ASSERT_TRUE(fs::exists(sandbox.path("save/save.db-journal")));
            ASSERT_NE(readFile(sandbox.path("save/save.db")), older);
        }
        {
            HeadlessHost host(sandbox.bareOptions());
            EXPECT_EQ(store().all().size(), std::size_t{KEYS});
            EXPECT_EQ(store().getString("129"), valueOf(3));
            const std::size_t lines = sandbox.log().size();
            // A save with no change leaves it as it is.
            store().flush();
            host.frames();
            // For the half-written version this means that opening the save played the journal
            // back and gave the earlier file, byte for byte.
            EXPECT_TRUE(readFile(sandbox.path("save/save.db")) == older);
            save(host, 4);
            // Taking over an older save is no loss, so nothing is logged about it.
            EXPECT_EQ(sandbox.log().size(), lines);
        }
        EXPECT_EQ(savedGeneration(), 4);
        // Nothing was kept beside it, and no journal is left to be played back into the new save.
        for (const std::string& file : filesIn(sandbox.path("save"))) {
            EXPECT_TRUE(file == "save.db" || file == "save.db.writing") << file;
        }

        // From then on, the older save put back in its place is another file.
        {
            HeadlessHost host(sandbox.bareOptions());
            sandbox.write("save/save.db", older);
            // The file was the game's own when it was first opened, but not any more. It must be
            // kept as a find and not loaded or written over.
            save(host, 5);
        }
        EXPECT_EQ(savedGeneration(), 5);
        EXPECT_TRUE(readFile(sandbox.path("save/save.db.replaced-1")) == older);
    }
}

// Damage in a page that the next change has no need to read must be noticed all the same. The
// damaged file is kept, and all values are written again from memory.
TEST_F(Store, DamageAnywhereInTheFileIsKeptAndTheSaveWrittenWhole) {
    const std::string file = sandbox.path("save/save.db");
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } damages[] = {
        // A page that a change of one value does not touch.
        {"512 bytes of the fifth page zeroed", [](std::string& bytes) { bytes.replace(35 * 512, 512, 512, '\0'); }},
        {"the first page garbled past its header",
         [](std::string& bytes) {
             // SQLite's header takes the first 100 bytes and is left alone, so the file still
             // looks like a database. The pattern is the same in every run: the byte at 100
             // becomes 246.
             for (std::size_t at = 100; at < 4096; ++at) bytes[at] = static_cast<char>(at * 7919 % 251);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        fs::remove_all(sandbox.path("save"));
        std::unordered_map<std::string, std::string> held;
        std::string damaged;
        std::vector<StoreNotice> told;
        {
            HeadlessHost host(sandbox.bareOptions());
            store().onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            save(host, 1);
            damaged = *readFile(file);
            // More than 24,576 bytes, so the fifth page exists and is not the last one.
            ASSERT_GT(damaged.size(), 6 * 4096u);
            damage(damaged);
            // Written in place, as a failing disk or a careless tool does.
            const int out = ::open(file.c_str(), O_WRONLY);
            // The file is neither cut nor replaced. It keeps its identity and its size, so neither
            // can give the damage away.
            ASSERT_EQ(pwrite(out, damaged.data(), damaged.size(), 0), static_cast<ssize_t>(damaged.size()));
            close(out);
            // Changes one value alone, so most of the file would have no reason to be written
            // again if the damage went unseen.
            store().setString("0", "changed");
            store().flush();
            host.frames();
            held = store().all();
        }
        EXPECT_EQ(checkOf(file), "ok");
        EXPECT_TRUE(KeyValueStore(sandbox.path("save")).all() == held);
        // The notice is the one for a file found while the game runs, although the name says that
        // it is damaged. A save found damaged at the start has a kind of its own.
        EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::FoundFileKept, file + ".damaged-1"}}));
        EXPECT_TRUE(readFile(file + ".damaged-1") == damaged);
    }
}

// Another thread moves a file into the save's place while the second save is under way. The exact
// moment is up to the system, so it is tried ten times, or until a check fails.
TEST_F(Store, FileMovedInWhileASaveIsWrittenIsKept) {
    const std::string folder = sandbox.path("save"), file = folder + "/save.db";
    const std::string other = anotherSave();
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        fs::remove_all(folder);
        std::unordered_map<std::string, std::string> held;
        {
            KeyValueStore game(folder);
            const auto saveAll = [&](int generation) {
                for (int key = 0; key < KEYS; ++key) game.setString(std::to_string(key), valueOf(generation));
                game.flush();
                game.commit();
            };
            saveAll(1);
            // Written outside the watched folder, so preparing it does not set off the watch.
            const std::string incoming = sandbox.write("incoming", other);
            // As a file-sync tool does, the moment the save begins to write.
            const int watch = inotify_init1(IN_CLOEXEC);
            // The watch is set before the thread starts and before the save, so its first event
            // cannot be missed.
            inotify_add_watch(watch, folder.c_str(), IN_MODIFY | IN_CREATE);
            std::thread mover([&] {
                char events[4096];
                // The read waits until the save creates or changes something in the folder, and
                // the rename follows at once.
                if (::read(watch, events, sizeof events) > 0) fs::rename(incoming, file);
            });
            saveAll(2);
            // After this the file has surely been moved in, and nobody uses the watch any more, so
            // it can be closed.
            mover.join();
            close(watch);
            // If the file came in after the second save had taken its place, it is this save that
            // finds and keeps it. Either way it ends up as the first one kept.
            saveAll(3);
            held = game.all();
        }
        EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
        EXPECT_TRUE(KeyValueStore(folder).all() == held);
        EXPECT_TRUE(readFile(file + ".replaced-1") == other);
    }
}

TEST_F(Store, SaveInAFolderOfALongPathIsKept) {
    // Some 170 Japanese characters.
    std::string folder = sandbox.path("");
    for (int part = 0; part < 3; ++part) {
        folder += "/";
        // Each letter takes three bytes, so a part has 171 and stays under the 255 that a name may
        // have. The three parts and their slashes add 516 bytes to the sandbox's path.
        for (int letter = 0; letter < 57; ++letter) folder += "剣";
    }
    // More than the 512 bytes that SQLite's Unix file layer takes for a path, so the save has to
    // work without SQLite opening it by its full name.
    ASSERT_GT(folder.size(), 520u);
    const std::string other = anotherSave();
    {
        KeyValueStore game(folder);
        for (const int generation : {1, 2}) {
            for (int key = 0; key < KEYS; ++key) game.setString(std::to_string(key), valueOf(generation));
            game.flush();
            game.commit();
            // The path is given relative to the sandbox, so the front part is cut off. The other
            // save comes after each of the two saves: the second save keeps the first copy, and
            // the one after the loop keeps the second.
            sandbox.write(folder.substr(sandbox.path("").size()) + "/save.db", other);
        }
        game.setString("then", "3");
        game.flush();
        game.commit();
    }
    EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
    EXPECT_EQ(KeyValueStore(folder).all().size(), KEYS + 1u);
    EXPECT_TRUE(readFile(folder + "/save.db.replaced-2") == other);
}

// Two saves fail because the file in the way can be neither changed nor moved. They must keep one
// copy of it, not one for each try, and the save that succeeds later must still tell of it.
TEST_F(Store, FoundFileThatCannotBeWrittenOverIsKeptOnceAndNothingHalfWrittenIsLeft) {
    const std::string folder = sandbox.path("save"), file = folder + "/save.db";
    const std::string other = anotherSave();
    const auto setImmutable = [&](bool on) {
        // An immutable file can still be opened for reading, which is all that the calls for its
        // flags need. That is how the mark can be taken off again.
        const int handle = ::open(file.c_str(), O_RDONLY);
        int flags = 0;
        const bool done = ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0 &&
                          (flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                           ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0);
        close(handle);
        return done;
    };
    // Held in an optional so that the host can be closed before the end of the test, when the save
    // is read back.
    std::optional<HeadlessHost> host(std::in_place, sandbox.bareOptions());
    std::vector<StoreNotice> told;
    store().onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
    save(*host, 1);
    sandbox.write("save/save.db", other);
    // Neither linked to nor renamed over, the file is copied to be kept.
    if (!setImmutable(true)) GTEST_SKIP() << "Files cannot be made immutable here.";
    save(*host, 2);
    save(*host, 3);
    // Listed while the file is still locked, but compared only after the lock is off, so a failing
    // check cannot leave a file that the sandbox is unable to delete.
    const std::set<std::string> files = filesIn(folder);
    EXPECT_TRUE(setImmutable(false));
    EXPECT_EQ(files, (std::set<std::string>{"save.db", "save.db.replaced-1"}));
    EXPECT_EQ(sandbox.errors().size(), 2u);
    // Two failures, one notice. Of the kept file nothing is said yet, as it still stands in the
    // save's place.
    EXPECT_EQ(told, (std::vector<StoreNotice>{{StoreNotice::Kind::SaveFailing, folder}}));

    save(*host, 4);
    // The copy was made during the failed tries, but it is told with the save that at last takes
    // the file's place.
    EXPECT_EQ(told.back(), (StoreNotice{StoreNotice::Kind::FoundFileKept, file + ".replaced-1"}));
    EXPECT_EQ(told.size(), 2u);
    host.reset();
    EXPECT_EQ(savedGeneration(), 4);
    EXPECT_TRUE(readFile(file + ".replaced-1") == other);
}

// SQLite plays a journal of a change cut short back into the database whose name it bears. This
// one belongs to another save, and its pages would overwrite those of the game.
TEST_F(Store, JournalFoundBesideTheSaveIsNeverPlayedBackIntoIt) {
    const std::string folder = sandbox.path("save");
    // A journal of another save that was killed while it wrote every value, as a backup tool may bring back.
    anotherSave();
    leaveHalfWritten(sandbox.path("other/save.db"));
    const std::string journal = *readFile(sandbox.path("other/save.db-journal"));
    {
        HeadlessHost host(sandbox.bareOptions());
        save(host, 1);
        // Brought in while the game has the save open, so it is the next save that has to deal
        // with it and not the start.
        sandbox.write("save/save.db-journal", journal);
        save(host, 2);
    }
    EXPECT_EQ(savedGeneration(), 2);
    // The right generation in one key would not show a stray page elsewhere, so the whole database
    // is checked too.
    EXPECT_EQ(checkOf(folder + "/save.db"), "ok");
}

// The hold on a folder belongs to the folder itself and not to its path. Once the folder is
// deleted and made again, another copy could open the new one, so the game has to take it again
// when it saves.
TEST_F(Store, FolderMadeAgainIsLockedAgainAtTheNextSave) {
    const std::string folder = sandbox.path("save");
    const auto save = [](KeyValueStore& copy, const std::string& key) {
        // Adds one to a counter, so the value tells how many saves of a copy have reached the
        // file.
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
            // This save takes the new folder, so a second store in it must be refused while the
            // game is open.
            save(game, "game");
            EXPECT_THROW(KeyValueStore{folder}, StoreError);
            continue;
        }
        // The copy that took the new folder keeps it to itself, however often the game tries to save.
        std::optional<KeyValueStore> other(std::in_place, folder);
        save(*other, "other");
        // Both saves of the game find the folder taken and must write nothing, neither over the
        // other copy's file nor beside its values.
        save(game, "game");
        save(game, "game");
        other.reset();
        // The game is still open here but has no hold on the new folder, so this store can be
        // opened. It finds the other copy's single save and no key of the game.
        EXPECT_EQ(KeyValueStore(folder).all(), (std::unordered_map<std::string, std::string>{{"other", "1"}}));
    }
}

// Two folders lead to one save, so holding just the folder that was named would let two copies
// write the same file. The order is tried both ways, as either the link or the real folder can be
// opened first.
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
        // The link now leads to nothing. The store must make the file again at the link's target
        // instead of putting a regular file in the link's place.
        fs::remove(sandbox.path("a/save.db"));
        linked.setInt("b", 2);
        linked.flush();
        linked.commit();
    }
    EXPECT_TRUE(fs::is_symlink(sandbox.path("b/save.db")));
    // Read through the real folder, where the earlier value and the new one must both be found.
    EXPECT_EQ(KeyValueStore(sandbox.path("a")).all(),
              (std::unordered_map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

// The link is deleted, replaced or redirected between two saves. The next save must still go to
// the file the link first led to, make the link again, and keep what had taken its place.
TEST_F(Store, SaveThatIsALinkIsWrittenThroughItWhateverIsDoneToTheLink) {
    const std::string link = sandbox.path("b/save.db");
    const std::string elsewhere = sandbox.write("elsewhere.db", anotherSave());
    const struct {
        const char* name;
        std::function<void()> apply;
        /// What is kept beside the link, when anything is.
        std::function<void(const std::string& kept)> check;
    } changes[] = {
        {"deleted", [&] { fs::remove(link); }, nullptr},
        {"replaced by a file",
         [&] {
             fs::remove(link);
             fs::copy_file(elsewhere, link);
         },
         [&](const std::string& kept) { EXPECT_TRUE(readFile(kept) == readFile(elsewhere)); }},
        {"pointed elsewhere",
         [&] {
             fs::remove(link);
             fs::create_symlink("../elsewhere.db", link);
         },
         [&](const std::string& kept) { EXPECT_EQ(fs::read_symlink(kept), "../elsewhere.db"); }},
    };
    for (const auto& [name, apply, check] : changes) {
        SCOPED_TRACE(name);
        fs::remove_all(sandbox.path("a"));
        fs::remove_all(sandbox.path("b"));
        KeyValueStore(sandbox.path("a")).setInt("a", 1);
        // Makes sure that the target is there as an empty file, whatever the temporary store left,
        // before the link is made to it.
        sandbox.write("a/save.db", "");
        fs::create_directory(sandbox.path("b"));
        fs::create_symlink("../a/save.db", link);
        const std::string other = *readFile(elsewhere);
        std::unordered_map<std::string, std::string> held;
        std::vector<StoreNotice> told;
        {
            KeyValueStore linked(sandbox.path("b"));
            linked.onNotice([&](const StoreNotice& notice) { told.push_back(notice); });
            linked.setInt("b", 1);
            linked.flush();
            linked.commit();
            apply();
            linked.setInt("b", 2);
            linked.flush();
            linked.commit();
            held = linked.all();
        }
        // The text of the link is compared, so it has to be the same relative path as before and
        // not a resolved one.
        EXPECT_EQ(fs::read_symlink(link), "../a/save.db");
        EXPECT_TRUE(KeyValueStore(sandbox.path("b")).all() == held);
        // In the last case the link led here for a while. Nothing may have been written through
        // it.
        EXPECT_TRUE(readFile(elsewhere) == other);
        if (check) {
            // An ASSERT, because the lines below read the first entry, which has to exist.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].path, link + ".replaced-1");
            EXPECT_EQ(told[0].kind, StoreNotice::Kind::FoundFileKept);
            check(link + ".replaced-1");
        } else {
            EXPECT_EQ(told, std::vector<StoreNotice>{});
        }
    }
}

TEST_F(Store, FolderThatIsInUseOrCannotBeMadeIsRefused) {
    {
        const KeyValueStore first(sandbox.path("save"));
        // Both stores are in the same process, so the hold has to count between two stores of one
        // program as well.
        EXPECT_THROW(KeyValueStore{sandbox.path("save")}, StoreError);
    }
    // The first store is closed by now, and its hold must have ended with it.
    EXPECT_NO_THROW(KeyValueStore{sandbox.path("save")});
    // The path leads through a regular file, so no folder can be made there. The constructor must
    // report it with the store's own kind of error.
    EXPECT_THROW(KeyValueStore{sandbox.write("file", "") + "/save"}, StoreError);
}

}  // namespace
}  // namespace quorravel
