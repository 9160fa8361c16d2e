#include "host/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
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
