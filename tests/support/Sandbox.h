#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"

namespace quorravel {

/// The sanitizers make everything several times slower, so the longest tests repeat themselves less under them.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool UNDER_SANITIZERS = true;
#else
inline constexpr bool UNDER_SANITIZERS = false;
#endif

/// A temporary folder for one test, and the log lines written while it exists.
///
///     Sandbox sandbox;
///     HeadlessGame game(sandbox.options());   // or a HeadlessHost, for the engine alone
///
/// A second host made after the first is gone finds the same save: that is a relaunch.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// The built assets with their settings, and a save folder inside the sandbox. `settingsJson` is laid over them.
    HeadlessOptions options(const std::string& settingsJson = "{}") const;
    /// The same with the sandbox's own "assets" folder, which holds only what the test writes there.
    HeadlessOptions bareOptions() const;

    std::string path(const std::string& name) const { return root_ + "/" + name; }
    /// Writes a file below the sandbox, making its folders, and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

    /// Every line logged so far, and those of them that were errors.
    const std::vector<std::string>& log() const { return log_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string root_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
};

/// Runs `work` in a process of its own and waits for it. False when it crashed or one of its expectations failed.
/// No host may exist in this process meanwhile.
bool runInChildProcess(const std::function<void()>& work);

/// Saves a screenshot as `name`.png in the folder that the environment's QUORRAVEL_SHOTS names, if it names one.
void keepShot(HeadlessHost& host, const std::string& name);

}  // namespace quorravel
