// The desktop's opener, played by a script on a PATH of the test's own.

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "engine/base/Files.h"
#include "host/DesktopOpener.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> forked = false;

/// Puts the environment's PATH back as it was.
class PathKept {
public:
    PathKept() : path_(std::getenv("PATH") ? std::optional<std::string>(std::getenv("PATH")) : std::nullopt) {}
    ~PathKept() { path_ ? setenv("PATH", path_->c_str(), 1) : unsetenv("PATH"); }
    std::string operator*() const { return path_.value_or(""); }

private:
    std::optional<std::string> path_;
};

bool withinHalfAMinute(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(DesktopOpener, GetsTheAddressAsItsOneArgumentFromNoForkOfTheGameAndIsReaped) {
    static const int watching = pthread_atfork([] { forked = true; }, nullptr, nullptr);
    ASSERT_EQ(watching, 0);
    Sandbox sandbox;
    // It writes down its process and its arguments, one a line, and puts the note in its place whole.
    const std::string note = sandbox.path("opened");
    const std::string opener =
        sandbox.write("bin/xdg-open", "#!/bin/sh\n{ echo $$; printf '%s\\n' \"$@\"; } >'" + note + ".part' && mv '" +
                                          note + ".part' '" + note + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    const PathKept path;
    setenv("PATH", (sandbox.path("bin") + ":" + *path).c_str(), 1);

    for (const std::string url :
         {"mailto:help@quorravel.example?subject=Quorravel%201.0&body=Hello",
          "https://quorravel.example/a b?q='it\"s';x=$(touch opened.part)&y=`id` | z > w \\ *"}) {
        SCOPED_TRACE(url);
        forked = false;
        fs::remove(note);
        ASSERT_TRUE(openWithDesktop(url));
        ASSERT_TRUE(withinHalfAMinute([&] { return fs::exists(note); }));
        const std::string opened = readFile(note).value_or("");
        const std::size_t firstLine = opened.find('\n');
        EXPECT_EQ(opened.substr(firstLine + 1), url + "\n");
        EXPECT_FALSE(forked);
        // A child that has ended and is never reaped stays among the processes as a zombie.
        const std::string process = "/proc/" + opened.substr(0, firstLine);
        EXPECT_TRUE(withinHalfAMinute([&] { return !fs::exists(process); })) << process << " is still there";
    }

    setenv("PATH", sandbox.path("nothing").c_str(), 1);
    EXPECT_FALSE(openWithDesktop("https://quorravel.example/"));
}

TEST(DesktopOpener, StartsWithTheSignalsThatTheGameIgnoresForItsSavesAtTheirDefault) {
    Sandbox sandbox;
    // It writes down the signals that it ignores, as a mask in hexadecimal.
    const std::string note = sandbox.path("ignored");
    const std::string opener =
        sandbox.write("bin/xdg-open", "#!/bin/sh\nsed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status >'" + note +
                                          ".part' && mv '" + note + ".part' '" + note + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    const PathKept path;
    setenv("PATH", (sandbox.path("bin") + ":" + *path).c_str(), 1);
    const auto before = std::signal(SIGXFSZ, SIG_IGN);
    const bool opened = openWithDesktop("https://quorravel.example/");
    std::signal(SIGXFSZ, before);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(withinHalfAMinute([&] { return fs::exists(note); }));
    const unsigned long long ignored = std::stoull(readFile(note).value_or("0"), nullptr, 16);
    EXPECT_EQ(ignored >> (SIGXFSZ - 1) & 1, 0u) << std::hex << ignored;
}

}  // namespace
}  // namespace quorravel
