#pragma once

#include <csignal>

namespace quorravel {

/// Lets a file that would grow past the shell's size limit fail its write, as on a full disk, instead of ending the
/// game there and then; the save then tells of it. A handler that the process already has, as Java sets on a phone,
/// stays.
inline void ignoreFileTooLarge() {
    struct sigaction fileTooLarge {};
    if (sigaction(SIGXFSZ, nullptr, &fileTooLarge) == 0 && fileTooLarge.sa_handler == SIG_DFL) {
        std::signal(SIGXFSZ, SIG_IGN);
    }
}

}  // namespace quorravel
