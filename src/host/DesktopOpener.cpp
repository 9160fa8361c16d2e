#include "host/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"

namespace quorravel {

bool openWithDesktop(const std::string& url) {
    // Spawned, not forked: a forked copy of the game has its threads' locks as they were at that moment, and could hang
    // in one before it became the opener. No shell reads the address, so whatever it holds arrives as it is.
    std::string program = "xdg-open", address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    // The game ignores a file grown past the size limit, so that a save fails rather than ends it; what it starts is
    // left to the system's way, as it would be started from a desktop.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        logWarning("url", "xdg-open cannot start: " + std::string(std::strerror(error)));
        return false;
    }
    // It ends once it has passed the address on, or once the browser that it started ends. Until it is reaped it would
    // stay as a zombie, and nothing else waits for it.
    const auto reap = [opener] {
        int status = 0;
        while (waitpid(opener, &status, 0) < 0) {
            if (errno != EINTR) return;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) logWarning("url", "xdg-open could not open the address.");
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        reap();
    }
    return true;
}

}  // namespace quorravel
