// The built programs, run as a player or a script would run them.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/storage/KeyValueStore.h"
#include "host/GlWindow.h"
#include "host/HostOptions.h"
#include "host/RefusalText.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

using testing::HasSubstr;

const std::string GAME = QUORRAVEL_BIN_DIR "/quorravel";
const std::string DRIVER = QUORRAVEL_BIN_DIR "/quorravel-drive";
const std::string NO_DEVICES = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ";

class Programs : public testing::Test {
protected:
    struct Result {
        int exitCode;
        std::string output, errors;
    };

    Result run(const std::string& command, const std::string& input = {}) {
        const std::string line =
            "cd " + sandbox.path("") + "; { " + command + "; } <" + sandbox.write("in", input) + " >out 2>err";
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *readFile(sandbox.path("out")),
                *readFile(sandbox.path("err"))};
    }

    std::vector<Json> drive(const std::string& options, const std::string& script) {
        const Result result = run(DRIVER + " " + options, script);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        std::vector<Json> answers;
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    Sandbox sandbox;
};

TEST_F(Programs, WhatKeepsTheGameFromStartingIsToldInOneSentence) {
    sandbox.write("broken.json", "{\"saveKey\":");
    const KeyValueStore otherCopy(sandbox.path("busy"));
    struct Case {
        std::string command, complaint;
        /// 2 for a command line that cannot be parsed.
        int exitCode = 1;
    };
    std::vector<Case> cases = {
        {GAME + " --colour", "--colour", 2},
        {GAME + " --size 12", "640x1136"},
        {GAME + " --assets nowhere", "no assets folder"},
        {GAME + " --settings broken.json", "broken.json"},
        {GAME + " --settings absent.json", "There is no settings file at absent.json."},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD " + GAME + " --save-dir s",
         "no display"},
        {NO_DEVICES + GAME + " --save-dir busy", "Another copy"},
        {DRIVER + " --language fr", "--language", 2},
        // Given empty, neither stands for its default: an empty folder could write into the player's own save.
        {"XDG_DATA_HOME=$PWD/data " + DRIVER + " --save-dir ''", "--save-dir"},
        {DRIVER + " --save-dir s --settings ''", "--settings"},
    };
    const std::pair<const char*, const char*> wrongSettings[] = {
        {R"({"saveKey": 5})", "saveKey"},
        {R"({"saveKey": ["swordsbounce"]})", "saveKey"},
        {R"({"saveKey": {}})", "saveKey"},
        {R"({"saveKey": ""})", "saveKey"},
        // The cipher pads a key with zeros.
        {R"({"saveKey": "\u0000"})", "saveKey"},
        {R"({"logIn": "user:password"})", "logIn"},
        {R"({"ads": {"admob": {"appId": 7}}})", "ads.admob.appId"},
        {R"({"ads": {"webViewHosts": ["ads.example", 1]}})", "ads.webViewHosts"},
    };
    for (const auto& [settings, complaint] : wrongSettings) {
        const std::string file = sandbox.write(format("wrong-%d.json", cases.size()), settings);
        cases.push_back({DRIVER + " --save-dir s --settings " + file, complaint});
    }
    for (const auto& [command, complaint, exitCode] : cases) {
        const Result result = run(command);
        EXPECT_EQ(result.exitCode, exitCode) << command;
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(sandbox.path("data")));
}

TEST_F(Programs, WhatStandsInTheSavesPlaceThatCannotHoldASaveIsKeptBesideAndThePlayGoesOn) {
    namespace fs = std::filesystem;
    // Found at the start, or made under the running game before it saves. A pipe once held the game up for good, so
    // each game has a time of its own to end in.
    const std::string made =
        "mkdir loop dangling device folder pipe && ln -s save.db loop/save.db && ln -s lost.db "
        "dangling/save.db && ln -s /dev/null device/save.db && mkdir folder/save.db && "
        "mkfifo pipe/save.db";
    ASSERT_EQ(run(made).exitCode, 0);
    const auto play = [&](const std::string& folder, const std::string& meanwhile) {
        // A save follows what is done meanwhile, and another after it, whenever that comes during the first.
        return run("{ echo frames 60; echo background; echo foreground; sleep 1; " + meanwhile +
                   " echo frames 60; echo background; echo foreground; echo frames 60; echo background; } | " +
                   "timeout -s KILL 300 " + DRIVER + " --save-dir " + folder);
    };
    for (const std::string folder : {"loop", "dangling", "device", "folder", "pipe"}) {
        SCOPED_TRACE(folder);
        const fs::file_status before = fs::symlink_status(sandbox.path(folder + "/save.db"));
        const Result result = play(folder, "");
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sandbox.path(folder + "/save.db"))));
        EXPECT_EQ(fs::symlink_status(sandbox.path(folder + "/save.db.damaged-1")).type(), before.type());
        EXPECT_FALSE(KeyValueStore(sandbox.path(folder)).all().empty());
    }
    for (const std::string name : {"save.db", "save.db.writing"}) {
        SCOPED_TRACE("a pipe made at " + name + " as the game runs");
        // Once the game has saved, however slowly it starts. Moved in, the pipe is there even if the game has just
        // made a file of that name.
        const Result result = play("later",
                                   "waited=0; until [ -f later/save.db ] || [ $((waited += 1)) -gt 3000 ]; do "
                                   "sleep 0.1; done; mkfifo later/incoming && mv -f later/incoming later/" +
                                       name + ";");
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sandbox.path("later/save.db"))));
        EXPECT_FALSE(KeyValueStore(sandbox.path("later")).all().empty());
        std::vector<std::string> pipes;
        for (const auto& entry : fs::directory_iterator(sandbox.path("later"))) {
            if (entry.symlink_status().type() == fs::file_type::fifo) pipes.push_back(entry.path().filename());
        }
        EXPECT_EQ(pipes, std::vector<std::string>{"save.db.replaced-1"});
        fs::remove_all(sandbox.path("later"));
    }
}

TEST_F(Programs, ASaveThatTheKeyCannotReadIsRefusedAndLeftAsItIs) {
    drive("--save-dir save", "frames 60\nbackground\n");
    const auto saved = readFile(sandbox.path("save/save.db"));
    sandbox.write("settings.json", R"({"saveKey": "another key!"})");
    const Result refused = run(DRIVER + " --save-dir save --settings settings.json", "frames 60\nbackground\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output, "");
    EXPECT_THAT(refused.errors, HasSubstr("saveKey"));
    EXPECT_EQ(std::ranges::count(refused.errors, '\n'), 1) << refused.errors;
    EXPECT_TRUE(readFile(sandbox.path("save/save.db")) == saved);
    // The key that wrote it still reads it.
    EXPECT_EQ(drive("--save-dir save", "frames 60\n").size(), 1u);
}

TEST_F(Programs, ASaveLinkedToAFileAndSettingsOfTheRightTypesAreTaken) {
    ASSERT_EQ(run("mkdir kept linked && touch kept/save.db && ln -s ../kept/save.db linked/save.db").exitCode, 0);
    sandbox.write("settings.json", R"({"saveKey": "another key!", "ads": {"webViewHosts": ["ads.example"]}, "x": 1})");
    const auto answers = drive("--save-dir linked --settings settings.json", "frames 60\nbackground\n");
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(KeyValueStore(sandbox.path("kept")).all().empty());
}

TEST_F(Programs, ASignalSendsTheGameToTheBackgroundAndEndsItCleanly) {
    // The save exists once the launch is over; going to the background then schedules the reward's notification.
    for (const std::string signal : {"INT", "TERM"}) {
        const Result result =
            run(NO_DEVICES + "XDG_DATA_HOME=$PWD/" + signal + " " + GAME + " & until [ -e " + signal +
                "/quorravel/save.db ] || ! kill -0 $!; do sleep 0.1; done; kill -" + signal + " $!; wait $!");
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr("[notification]")) << signal;
    }
}

TEST_F(Programs, ASaveThatFailsIsTriedAgainAtEachSaveAndHoldsNothingUp) {
    // The shell's limit on the size of a file holds for root too, and fails the game's writes as a full disk does; the
    // signal that it sends is left to end the game, unless the game ignores it. The log goes through a pipe, past the
    // limit, and the launch's save has failed once it is in the log. A second later the game must still be running,
    // with no process of its own beside it, and the save on its way out must be tried again. The watchdog ends a game
    // that hangs, which then does not exit with 0.
    const Result result = run(
        "{ (ulimit -f 0; exec env --default-signal=XFSZ XDG_RUNTIME_DIR=$PWD " + NO_DEVICES + GAME +
        " --save-dir full) 2>&1 & game=$!; "
        "until grep -qs 'Could not write' err || ! kill -0 $game; do sleep 0.1; done; sleep 1; "
        "kill -0 $game && echo running >alive; grep -ls \"^PPid:[[:space:]]*$game\\$\" /proc/[0-9]*/status >children; "
        "grep -c 'Could not write' err >before; "
        "(sleep 60; kill -KILL $game) >/dev/null 2>&1 & watchdog=$!; "
        "kill $game; wait $game; echo $? >status; kill $watchdog; } | cat >&2; exit $(cat status)");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(readFile(sandbox.path("alive")), "running\n") << result.errors;
    EXPECT_EQ(readFile(sandbox.path("children")), "") << result.errors;
    const long atTheLaunch = std::stol(readFile(sandbox.path("before")).value_or("0"));
    std::istringstream lines(result.errors);
    long failures = 0;
    for (std::string line; std::getline(lines, line);) failures += line.find("Could not write") != line.npos;
    EXPECT_GE(atTheLaunch, 1) << result.errors;
    EXPECT_GT(failures, atTheLaunch) << result.errors;
}

TEST_F(Programs, AnInstalledGameFindsItsAssetsFromAnyFolder) {
    ASSERT_EQ(run("cmake --install " QUORRAVEL_BIN_DIR "/.. --prefix installed && mv installed moved").exitCode, 0);
    // Being turned away from a busy save folder is the last thing that can happen before the launch.
    const KeyValueStore otherCopy(sandbox.path("busy"));
    EXPECT_THAT(
        run("cd / && " + NO_DEVICES + sandbox.path("moved/bin/quorravel") + " --save-dir " + sandbox.path("busy"))
            .errors,
        HasSubstr("Another copy"));
    EXPECT_TRUE(std::filesystem::exists(sandbox.path("moved/share/quorravel/artworks/Plist/Common/UI.plist")));
}

TEST_F(Programs, AnInstalledGameHasAMenuEntryThatStartsIt) {
    // The space asks the entry to quote the program's path.
    ASSERT_EQ(run("cmake --install " QUORRAVEL_BIN_DIR "/.. --prefix 'installed game'").exitCode, 0);
    const std::string share = sandbox.path("installed game/share/");
    const std::string entry = share + "applications/com.lindqvale.quorravel.desktop";
    // Without desktop-file-utils the shell cannot find the program, and says so.
    const Result validation = run("desktop-file-validate '" + entry + "'");
    EXPECT_EQ(validation.exitCode, 0) << validation.output << validation.errors;
    EXPECT_EQ(validation.output, "");

    // The desktop finds the icon, and matches the window with the entry, by the entry's id.
    const std::string text = readFile(entry).value_or("");
    EXPECT_THAT(text, HasSubstr("\nIcon=com.lindqvale.quorravel\n"));
    EXPECT_THAT(text, HasSubstr("\nStartupWMClass=com.lindqvale.quorravel\n"));
    // The menu names and describes the game in each language that it speaks.
    for (const char* locale : {"ja", "zh_TW", "zh_CN"}) {
        for (const char* key : {"Name", "Comment"}) {
            EXPECT_TRUE(std::regex_search(text, std::regex(format("\n%s\\[%s\\]=[^\n]", key, locale))))
                << key << '[' << locale << ']';
        }
    }
    for (const int side : {QUORRAVEL_ICON_SIDES}) {
        const std::string icon = share + format("icons/hicolor/%dx%d/apps/com.lindqvale.quorravel.png", side, side);
        const auto picture = Image::decode(readFile(icon).value_or(""));
        ASSERT_TRUE(picture) << icon;
        ASSERT_EQ(picture->width, side);
        ASSERT_EQ(picture->height, side);
        // The drawing sits in the middle of its square, with as many rows free of paint below it as above.
        const auto freeRows = [&](int first, int step) {
            int rows = 0;
            for (int y = first; rows < side; y += step, ++rows) {
                for (int x = 0; x < side; ++x) {
                    if (picture->at(x, y).a > 0) return rows;
                }
            }
            return rows;
        };
        EXPECT_NEAR(freeRows(0, 1), freeRows(side - 1, -1), side / 32) << icon;
    }

    // The prefix's bin is on no PATH, and the entry's quoting is the shell's for a path like this one.
    std::smatch exec;
    ASSERT_TRUE(std::regex_search(text, exec, std::regex("\nExec=(.*)\n")));
    EXPECT_THAT(exec[1].str(), HasSubstr(sandbox.path("installed game/bin/quorravel")));
    const Result started = run("cd / && " + exec[1].str() + " --version");
    EXPECT_EQ(started.exitCode, 0) << started.errors;
    EXPECT_EQ(started.output, "Quorravel " QUORRAVEL_VERSION "\n");

    // A staged installation names the program where it will be, not where it is staged.
    ASSERT_EQ(run("DESTDIR=$PWD/staged cmake --install " QUORRAVEL_BIN_DIR "/.. --prefix /opt/q").exitCode, 0);
    EXPECT_THAT(readFile(sandbox.path("staged/opt/q/share/applications/com.lindqvale.quorravel.desktop")).value_or(""),
                HasSubstr("\nExec=\"/opt/q/bin/quorravel\" --from-menu\n"));
}

TEST_F(Programs, TheWindowWearsTheIconAndPlaysOnWithoutIt) {
    // The same assets as links, less the icon.
    ASSERT_EQ(run("mkdir bare && ln -s " QUORRAVEL_ASSET_DIR "/* bare/ && rm bare/artworks && mkdir bare/artworks && "
                  "ln -s " QUORRAVEL_ASSET_DIR "/artworks/* bare/artworks/ && rm bare/artworks/Icon")
                  .exitCode,
              0);
    const struct {
        std::string assets, save;
        long complaints;
    } cases[] = {{QUORRAVEL_ASSET_DIR, "built", 0}, {"bare", "bare-save", 1}};
    for (const auto& [assets, save, complaints] : cases) {
        const Result result = run(NO_DEVICES + GAME + " --assets " + assets + " --save-dir " + save + " & until [ -e " +
                                  save + "/save.db ] || ! kill -0 $!; do sleep 0.1; done; kill $!; wait $!");
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        std::istringstream lines(result.errors);
        long mentions = 0;
        for (std::string line; std::getline(lines, line);) mentions += line.find("icon") != line.npos;
        EXPECT_EQ(mentions, complaints) << result.errors;
    }
}

/// The start of a shell line that opens an X11 display of the test's own, gone with the shell, with a screen of this
/// size or the server's own. 77 says that it could not start, or died before the line was over.
std::string ownDisplay(const std::string& screen = {}) {
    return "screen=" + screen + "; . " QUORRAVEL_SOURCE_DIR "/tests/host/own-display.sh; ";
}

/// Starts the game, runs these X11 tools once its window has its title, which takes seconds, not a minute, and ends it.
std::string whenTheWindowShows(const std::string& tools) {
    return GAME +
           " --save-dir save & game=$!; waited=0; "
           "until xprop -name Quorravel WM_CLASS >/dev/null || ! kill -0 $game || [ $((waited += 1)) -gt 600 ]; do "
           "sleep 0.1; done; " +
           tools + "; kill $game; wait $game";
}

TEST_F(Programs, ATestsOwnDisplayRunsTheLineOnlyWhileItsOwnServerHoldsIt) {
    // Stand-ins for the server come first on the PATH: one that cannot start, and one that loses the race for a number
    // and names it all the same, here the number of a display that the line already has.
    if (run("command -v Xvfb && command -v xprop").exitCode != 0) GTEST_SKIP() << "There is no Xvfb or no xprop.";
    ASSERT_EQ(run("mkdir failing beaten && printf '#!/bin/sh\\nexit 1\\n' >failing/Xvfb && "
                  "printf '#!/bin/sh\\necho ${DISPLAY#:}\\n' >beaten/Xvfb && chmod +x failing/Xvfb beaten/Xvfb")
                  .exitCode,
              0);
    const struct {
        const char* server;
        std::string line;
        int exitCode;
        bool runs;
    } cases[] = {
        {"that lives", ownDisplay() + "echo $DISPLAY >ran; exit 3", 3, true},
        {"that cannot start", "PATH=$PWD/failing:$PATH; " + ownDisplay() + "echo $DISPLAY >ran", 77, false},
        {"that names a display of another's",
         ownDisplay() + "(PATH=$PWD/beaten:$PATH; " + ownDisplay() + "echo $DISPLAY >ran); exit $?", 77, false},
        {"that dies before the line is over", ownDisplay() + "echo $DISPLAY >ran; kill $server; wait $server; true", 77,
         true},
    };
    for (const auto& [server, line, exitCode, runs] : cases) {
        SCOPED_TRACE(server);
        const Result result = run("rm -f ran; " + line);
        if (runs && !std::filesystem::exists(sandbox.path("ran"))) {
            GTEST_SKIP() << "The test's own X server could not start: " << result.errors;
        }
        EXPECT_EQ(result.exitCode, exitCode) << result.errors;
        EXPECT_EQ(std::filesystem::exists(sandbox.path("ran")), runs) << readFile(sandbox.path("ran")).value_or("");
    }
}

TEST_F(Programs, TheWindowIsKnownByTheMenuEntrysId) {
    // A desktop matches the window with its entry by the window's class on X11 and by its app id on Wayland, which SDL
    // gives the same name. This test opens an X11 display.
    if (run("command -v Xvfb && command -v xprop").exitCode != 0) GTEST_SKIP() << "There is no Xvfb or no xprop.";
    const Result result = run(ownDisplay() + whenTheWindowShows("xprop -name Quorravel WM_CLASS"));
    if (result.exitCode == 77) GTEST_SKIP() << "The test's own X server could not start, or died: " << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "WM_CLASS(STRING) = \"com.lindqvale.quorravel\", \"com.lindqvale.quorravel\"\n");
}

TEST_F(Programs, TheWindowOpensCentredOnTheDisplayAtTheSizeItKeeps) {
    // A window manager places a new window where its first hint says, so that must be where the window will be, and
    // on the screen: on a laptop's display too, which is less high than the game.
    if (run("command -v Xvfb && command -v xprop && command -v xwininfo").exitCode != 0) {
        GTEST_SKIP() << "There is no Xvfb, xprop or xwininfo.";
    }
    const auto number = [](const std::string& text, const std::string& pattern) {
        std::smatch found;
        return std::regex_search(text, found, std::regex(pattern)) ? std::stoi(found[1]) : -9999;
    };
    for (const auto& [screenWidth, screenHeight] : {std::pair{1280, 1024}, {1366, 768}, {2560, 1600}}) {
        SCOPED_TRACE(format("%dx%d", screenWidth, screenHeight));
        const Result result =
            run(ownDisplay(format("%dx%d", screenWidth, screenHeight)) +
                whenTheWindowShows("xprop -name Quorravel WM_NORMAL_HINTS && xwininfo -name Quorravel"));
        if (result.exitCode == 77)
            GTEST_SKIP() << "The test's own X server could not start, or died: " << result.errors;
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::string& text = result.output;
        const int x = number(text, R"(Absolute upper-left X: +(-?\d+))");
        const int y = number(text, R"(Absolute upper-left Y: +(-?\d+))");
        const int width = number(text, R"(\n +Width: (\d+))"), height = number(text, R"(\n +Height: (\d+))");
        EXPECT_EQ(number(text, R"(specified location: (-?\d+), )"), x) << text;
        EXPECT_EQ(number(text, R"(specified location: -?\d+, (-?\d+))"), y) << text;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= screenWidth && y + height <= screenHeight) << text;
        EXPECT_LE(std::abs(2 * x + width - screenWidth), 1) << text;
        EXPECT_LE(std::abs(2 * y + height - screenHeight), 1) << text;
        // The game's default screen, 640 by 1136, in its own shape and never larger.
        EXPECT_NEAR(width * 1136.0 / 640, height, 2) << text;
        EXPECT_LE(height, 1136) << text;
    }
}

TEST_F(Programs, ASaveDeletedWhileTheWindowWasMinimisedIsWrittenAgainWhenTheGameIsClosed) {
    // Minimised, the game has saved and gone to the background, and closing it does not go there again: only the save
    // on the way out finds the file gone. Without a window manager, the state that one would set says "minimised".
    // This test opens an X11 display.
    if (run("command -v Xvfb && command -v xprop && command -v xwininfo").exitCode != 0) {
        GTEST_SKIP() << "There is no Xvfb, xprop or xwininfo.";
    }
    // Minimised in a later second than the launch saved in, the game has a new time to save; that save has landed once
    // the background's notification is in the log and another file stands in the save's place. Each wait ends after a
    // minute, and a game that does not end by itself is killed.
    const Result result =
        run(ownDisplay() + GAME +
            " --save-dir save & game=$!; waited=0; "
            "until xprop -name Quorravel WM_CLASS >/dev/null || ! kill -0 $game || [ $((waited += 1)) -gt 600 ]; do "
            "sleep 0.1; done; launched=$(stat -c %i save/save.db); "
            "until [ $(date +%s) -gt $(stat -c %Y save/save.db) ] || ! kill -0 $game || [ $((waited += 1)) -gt 600 ]; "
            "do sleep 0.1; done; "
            "xprop -id $(xwininfo -name Quorravel | awk '/Window id:/ {print $4}') -f _NET_WM_STATE 32a "
            "-set _NET_WM_STATE _NET_WM_STATE_HIDDEN; waited=0; "
            "until { grep -qs '\\[notification\\]' err && [ \"$(stat -c %i save/save.db)\" != \"$launched\" ]; } || "
            "! kill -0 $game || [ $((waited += 1)) -gt 600 ]; do sleep 0.1; done; "
            "[ \"$(stat -c %i save/save.db)\" != \"$launched\" ] && echo saved >minimised; "
            "mkdir before && cp save/save.db before/ && rm save/save.db; "
            "(sleep 60; kill -KILL $game) >/dev/null 2>&1 & watchdog=$!; "
            "kill $game; wait $game; status=$?; kill $watchdog; exit $status");
    if (result.exitCode == 77) GTEST_SKIP() << "The test's own X server could not start, or died: " << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(readFile(sandbox.path("minimised")), "saved\n") << result.errors;
    EXPECT_THAT(result.errors, HasSubstr("[notification]"));
    const KeyValueStore before(sandbox.path("before"));
    ASSERT_FALSE(before.all().empty());
    const KeyValueStore closed(sandbox.path("save"));
    EXPECT_EQ(closed.damagedSavePath(), "");
    EXPECT_TRUE(closed.all() == before.all()) << result.errors;
}

TEST_F(Programs, TheDriverAnswersEveryLineWithOneLineOfJson) {
    const auto answers =
        drive("--save-dir save --size 852x1136",
              "frames 2\nframes 60\ntree\nshot a b.png\nmissing\nclock -86400\nad fail\nbackground\nforeground\n"
              "dance\nframes\nframes -1\ntap 1\ntap 1 2 3\nad maybe\nshot /no/such/folder.png\n\n");
    ASSERT_EQ(answers.size(), 17u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"].asBool(i >= 9), i < 9) << "line " << i;
        EXPECT_EQ(answers[i]["error"].isString(), i >= 9) << "line " << i;
    }
    EXPECT_EQ(answers[0]["scene"].asString(), "Fade");
    EXPECT_EQ(answers[1]["scene"].asString(), "TitleScene");
    EXPECT_EQ(Image::decode(readFile(sandbox.path("a b.png")).value_or("")).value_or(Image{}).width, 852);
    EXPECT_TRUE(answers[4]["missing"].isArray());
    EXPECT_EQ(answers[4]["missing"].size(), 0);

    // The tree says where to tap, and a tap there does what the button shows.
    const auto nodes = answers[2]["nodes"].elements();
    const auto japanese =
        std::ranges::find(nodes, "UI/btn_start_jp_off.png", [](const Json& n) { return n["image"].asString(); });
    ASSERT_NE(japanese, nodes.end());
    EXPECT_TRUE((*japanese)["touchable"].asBool());
    const Json box = (*japanese)["box"];
    const std::string corner = std::to_string(box[0].asFloat() + 5) + " " + std::to_string(box[1].asFloat() + 5);
    const auto after = drive("--save-dir save --size 852x1136", "frames 62\ntap " + corner + "\nframes 200\ntree\n");
    ASSERT_EQ(after.size(), 4u);
    EXPECT_TRUE(std::ranges::any_of(after[3]["nodes"].elements(), [](const Json& node) {
        return node["image"].asString() == "UI/btn_gamestart_off.png" && node["touchable"].asBool();
    }));
}

TEST(SaveFolder, IsTheDataFolderOfAnAbsoluteXdgDataHomeOrHome) {
    const struct {
        const char *dataHome, *home;
        std::string folder;
    } cases[] = {
        {"/data", "home", "/data/quorravel"},
        {"data", "/home/p", "/home/p/.local/share/quorravel"},
        {"", "/home/p", "/home/p/.local/share/quorravel"},
        {nullptr, nullptr, ""},
        {"data", "", ""},
        {nullptr, "home", ""},
    };
    const auto keep = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    const auto dataHome = keep("XDG_DATA_HOME"), home = keep("HOME");
    for (const auto& [dataHomeValue, homeValue, folder] : cases) {
        put("XDG_DATA_HOME", dataHomeValue);
        put("HOME", homeValue);
        const HostOptions options{.assetDirectory = QUORRAVEL_ASSET_DIR};
        if (folder.empty()) {
            EXPECT_THROW(options.resolve(), HostError) << (homeValue ? homeValue : "no HOME");
        } else {
            EXPECT_EQ(options.resolve().saveDirectory, folder);
        }
    }
    put("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

TEST(DeviceLanguage, FollowsTheLocale) {
    using enum LanguageType;
    const std::pair<const char*, LanguageType> cases[] = {{"ja_JP.UTF-8", Japanese},
                                                          {"zh_TW", TraditionalChinese},
                                                          {"zh_HK.UTF-8", TraditionalChinese},
                                                          {"zh_CN.UTF-8", SimplifiedChinese},
                                                          {"de_DE", English},
                                                          {"C", English}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

/// Follows the game started as $game: once a window of the game's shows while the game waits, runs these X11 tools,
/// then presses Return in it, as a player would, until the game ends by itself: a key that comes before the box is
/// ready is lost. Each wait ends after a minute.
std::string whenTheBoxShows(const std::string& tools) {
    return "waited=0; until xwininfo -root -tree | grep -q '\"Quorravel\"' || ! kill -0 $game 2>/dev/null || "
           "[ $((waited += 1)) -gt 600 ]; do sleep 0.1; done; "
           "if xwininfo -root -tree | grep -q '\"Quorravel\"' && kill -0 $game 2>/dev/null; then " +
           tools +
           "; fi; "
           "waited=0; while kill -0 $game 2>/dev/null && [ $((waited += 1)) -le 600 ]; do "
           "box=$(xwininfo -root -tree | awk '/\"Quorravel\"/ {print $1}'); "
           "[ -z \"$box\" ] || xdotool key --window $box Return >/dev/null 2>&1; sleep 0.1; done; "
           "kill $game 2>/dev/null; wait $game";
}

TEST_F(Programs, FromTheMenuAGameThatCannotStartAlsoSaysSoInABoxThatWaitsToBeClosed) {
    // The menu entry shows no terminal. This test opens an X11 display; SDL's box draws with the server's fonts.
    if (run("command -v Xvfb && command -v xwininfo && command -v xdotool").exitCode != 0) {
        GTEST_SKIP() << "There is no Xvfb, xwininfo or xdotool.";
    }
    const KeyValueStore otherCopy(sandbox.path("busy"));
    for (const std::string& option : {std::string(" --from-menu"), std::string()}) {
        SCOPED_TRACE(option);
        const Result result = run(ownDisplay() + GAME + " --save-dir busy" + option + " 2>said & game=$!; " +
                                  whenTheBoxShows("echo box"));
        if (result.exitCode == 77) GTEST_SKIP() << "Xvfb cannot start: " << result.errors;
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_EQ(result.output.find("box") != std::string::npos, !option.empty()) << result.output;
        const std::string said = readFile(sandbox.path("said")).value_or("");
        EXPECT_THAT(said, HasSubstr("Another copy"));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST_F(Programs, AGameThatCannotStartShowsItsBoxBeforeItHasAWindowOrAThreadBesideIt) {
    // SDL forks the box's process from the game's, and a thread of the graphics driver's that held a lock at that
    // moment would leave the box waiting for it for ever: each reason to refuse is found out before the window opens.
    // This test opens an X11 display.
    if (run("command -v Xvfb && command -v xwininfo && command -v xdotool").exitCode != 0) {
        GTEST_SKIP() << "There is no Xvfb, xwininfo or xdotool.";
    }
    const KeyValueStore otherCopy(sandbox.path("busy"));
    drive("--save-dir save", "frames 60\nbackground\n");
    const std::string refusals[] = {
        "--save-dir busy",
        "--save-dir save --settings " + sandbox.write("broken.json", "{\"saveKey\":"),
        "--save-dir save --settings " + sandbox.write("other-key.json", R"({"saveKey": "another key!"})"),
    };
    // While the box shows: the windows on the display besides it, and the game's threads.
    const std::string count =
        "xwininfo -root -children | grep '^ *0x' | grep -vc '\"Quorravel\"'; ls /proc/$game/task | wc -l";
    for (const std::string& refusal : refusals) {
        SCOPED_TRACE(refusal);
        const Result result =
            run(ownDisplay() + GAME + " --from-menu " + refusal + " 2>said & game=$!; " + whenTheBoxShows(count));
        if (result.exitCode == 77) GTEST_SKIP() << "Xvfb cannot start: " << result.errors;
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_EQ(result.output, "0\n1\n") << readFile(sandbox.path("said")).value_or("");
    }
}

TEST(RefusalBox, SpeaksTheDeviceLanguageWhereTheGameTextsCanSayIt) {
    using enum LanguageType;
    const std::string subject = "/home/p/.local/share/quorravel";
    const std::regex latin("[A-Za-z]");
    for (int number = 0; number < static_cast<int>(Refusal::Kind::Untranslated); ++number) {
        const Refusal refusal(static_cast<Refusal::Kind>(number), subject, "The English sentence.");
        for (const auto& [locale, speaks] :
             {std::pair{"ja_JP.UTF-8", true}, {"zh_TW.UTF-8", true}, {"zh_CN.UTF-8", true}, {"en_GB.UTF-8", false}}) {
            SCOPED_TRACE(format("kind %d in %s", number, locale));
            const std::string text = refusalText(refusal, languageOfLocale(locale), QUORRAVEL_ASSET_DIR);
            if (!speaks) {
                EXPECT_EQ(text, refusal.what());
                continue;
            }
            const std::size_t at = text.find(subject);
            ASSERT_NE(at, std::string::npos) << text;
            EXPECT_FALSE(std::regex_search(std::string(text).erase(at, subject.size()), latin)) << text;
        }
    }
    // Without the texts, and for what they have no text for, the sentence is the English one.
    const Refusal busy(Refusal::Kind::BusySaveFolder, "save", "Another copy of the game is already using save.");
    EXPECT_EQ(refusalText(busy, Japanese, "nowhere"), busy.what());
    const HostError window("There is no display to open a window on.");
    EXPECT_EQ(refusalText(window, SimplifiedChinese, QUORRAVEL_ASSET_DIR), window.what());
    // A path with a per cent sign of its own is put in as it is.
    const Refusal odd(Refusal::Kind::BusySaveFolder, "/save %s %d", "Another copy of the game is already using it.");
    EXPECT_THAT(refusalText(odd, TraditionalChinese, QUORRAVEL_ASSET_DIR), HasSubstr("/save %s %d"));
}

TEST(RefusalBox, SaysEachKindInItsOwnSentenceEndedWithAFullStop) {
    using enum Refusal::Kind;
    const std::string subject = "/home/p/save";
    // Words that only that kind's text holds, in Japanese, Traditional Chinese and Simplified Chinese, with %s for the
    // subject. Two texts in each other's places, or one in a kind's place that is not its own, are caught.
    const struct {
        Refusal::Kind kind;
        std::array<std::string, 3> words;
    } cases[] = {
        {UnusableSize, {"画面の大きさ", "畫面大小", "画面大小"}},
        {NoHomeFolder, {"ホームフォルダ", "主資料夾", "主文件夹"}},
        {EmptyOption, {"名前が", "沒有寫名稱", "没有写名称"}},
        {NoAssetsFolder, {"データの フォルダ", "遊戲資料的資料夾", "游戏数据的文件夹"}},
        {NoSettingsFile, {"設定ファイルが", "找不到設定檔", "找不到设置文件"}},
        {UnreadableSettings, {"設定ファイル %s が", "無法讀取設定檔", "无法读取设置文件"}},
        {SettingOfWrongType, {"種類", "內容類型", "内容类型"}},
        {NoSaveKey, {"まもる かぎ", "保護存檔的金鑰", "保护存档的密钥"}},
        {UnusableSaveFolder, {"作ることも", "無法建立或開啟", "无法创建或打开"}},
        {BusySaveFolder, {"もうひとつの", "另一個遊戲", "另一个游戏"}},
        {UnreadableSave, {"セーブ %s が 読めない", "無法讀取存檔", "无法读取存档"}},
        {SaveOfAnotherKey, {"ちがう かぎ", "不同的金鑰", "不同的密钥"}},
        {DamagedSaveStuck, {"こわれて", "已經損壞", "已经损坏"}},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Untranslated));
    const auto withSubject = [&](std::string words) {
        if (const std::size_t at = words.find("%s"); at != std::string::npos) words.replace(at, 2, subject);
        return words;
    };
    const LanguageType languages[] = {LanguageType::Japanese, LanguageType::TraditionalChinese,
                                      LanguageType::SimplifiedChinese};
    for (std::size_t language = 0; language < std::size(languages); ++language) {
        for (const auto& [kind, words] : cases) {
            const std::string text =
                refusalText(Refusal(kind, subject, "The English sentence."), languages[language], QUORRAVEL_ASSET_DIR);
            EXPECT_TRUE(text.ends_with("。")) << text;
            for (const auto& other : cases) {
                EXPECT_EQ(text.find(withSubject(other.words[language])) != std::string::npos, other.kind == kind)
                    << text << " and " << other.words[language];
            }
        }
    }
}

TEST_F(Programs, ASaveSyncsItsNewFileAndThenItsFolderAndNothingElse) {
    // A save lasts once the new file is on the disk and then the folder's record of it: two syncs and no more, or
    // every trip to the background would wait on the disk again. The two runs differ by one save at their end.
    if (run("command -v strace").exitCode != 0) GTEST_SKIP() << "There is no strace.";
    const Result probe = run("strace -f -o /dev/null true");
    if (probe.exitCode != 0) GTEST_SKIP() << "Programs cannot be traced here: " << probe.errors;
    const auto syncsOf = [&](const std::string& folder, const std::string& script) {
        // LeakSanitizer stops the world with the same calls that strace makes, which a traced program cannot.
        const Result result =
            run("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -y -e "
                "trace=fsync,fdatasync,sync_file_range,syncfs,sync -o " +
                    folder + ".trace " + DRIVER + " --save-dir " + folder,
                script);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        // "1234  fdatasync(4</path/save.db.writing>) = 0" is "fdatasync save/save.db.writing".
        const std::string path = std::filesystem::canonical(sandbox.path(folder)).string();
        const std::regex call(R"(^\d+ +(\w+)\((?:\d+<([^>]*)>)?)");
        std::vector<std::string> syncs;
        std::istringstream lines(readFile(sandbox.path(folder + ".trace")).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (!std::regex_search(line, found, call)) continue;
            std::string file = found[2];
            if (file.starts_with(path)) file.replace(0, path.size(), "save");
            syncs.push_back(found[1].str() + " " + file);
        }
        return syncs;
    };
    // A background right after a foreground has nothing new to save; one after a second of play has.
    const std::string played = "frames 60\nbackground\nforeground\nframes 60\n";
    const std::vector<std::string> fewer = syncsOf("fewer", played), more = syncsOf("more", played + "background\n");
    const std::vector<std::string> save = {"fdatasync save/save.db.writing", "fsync save"};
    ASSERT_FALSE(fewer.empty());
    std::vector<std::string> saves;
    while (saves.size() < fewer.size()) saves.insert(saves.end(), save.begin(), save.end());
    EXPECT_EQ(fewer, saves);
    saves.insert(saves.end(), save.begin(), save.end());
    EXPECT_EQ(more, saves);
}

}  // namespace
}  // namespace quorravel
