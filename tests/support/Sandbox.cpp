/*
 * Gives a test a folder of its own and gathers what is logged, from the constructor to the
 * destructor. The options made here keep the save folder inside the sandbox, so hosts made one
 * after another from the same sandbox share a save. Two free functions run work in a forked
 * process and keep screenshots when a folder for them is set.
 */
#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace quorravel {

namespace fs = std::filesystem;

Sandbox::Sandbox() : root_((fs::temp_directory_path() / "quorravel-XXXXXX").string()) {
    // mkdtemp writes the unique ending over the X's in place, so from here on root_ names the real
    // folder.
    if (!mkdtemp(root_.data())) throw std::runtime_error("Cannot make " + root_);
    setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
        log_.push_back("[" + std::string(tag) + "] " + std::string(message));
        if (level == LogLevel::Error) errors_.push_back(log_.back());
    });
}

Sandbox::~Sandbox() {
    // The sink holds `this`, so it has to go before the members it writes to.
    setLogSink(nullptr);
    if (testing::Test::HasFailure()) {
        for (const std::string& line : errors_) printLog(LogLevel::Error, "logged", line);
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

HeadlessOptions Sandbox::options(const std::string& settingsJson) const {
    HeadlessOptions result = bareOptions();
    result.engine.assetDirectory = QUORRAVEL_ASSET_DIR;
    result.engine.settings.overlay(Json::parse(readFile(QUORRAVEL_ASSET_DIR "/settings.json").value_or("")));
    // Laid last, so that a test's own value wins over the one in settings.json.
    result.engine.settings.overlay(Json::parse(settingsJson));
    return result;
}

HeadlessOptions Sandbox::bareOptions() const {
    return {.engine = {.assetDirectory = path("assets"), .saveDirectory = path("save")}};
}

std::string Sandbox::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    EXPECT_TRUE(writeFile(path(name), bytes)) << name;
    return path(name);
}

bool runInChildProcess(const std::function<void()>& work) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::fflush(nullptr);
        // _exit skips the static destructors and atexit handlers that the child has copied from
        // its parent.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void keepShot(HeadlessHost& host, const std::string& name) {
    const char* folder = std::getenv("QUORRAVEL_SHOTS");
    if (!folder) return;
    fs::create_directories(folder);
    EXPECT_TRUE(host.screenshot().savePng(std::string(folder) + "/" + name + ".png"));
}

}  // namespace quorravel
