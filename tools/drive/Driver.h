#pragma once

#include <iosfwd>
#include <string>

#include "host/headless/HeadlessGame.h"

namespace quorravel {

/// Plays the game by text commands, and answers each with one line of JSON. docs/tools.md lists the commands.
class Driver {
public:
    explicit Driver(HeadlessGame& game) : game_(game) {}

    std::string execute(const std::string& line);

private:
    /// Returns what the command adds to its answer. Throws `std::invalid_argument`, having done nothing, for a bad one.
    std::string perform(const std::string& command, std::istream& words);

    HeadlessGame& game_;
};

}  // namespace quorravel
