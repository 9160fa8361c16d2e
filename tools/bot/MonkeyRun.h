#pragma once

#include <cstdint>
#include <iosfwd>

#include "host/headless/HeadlessHost.h"

namespace quorravel {

/// Lets monkeys play for that many frames, from new and late saves in a temporary folder, relaunching the game now and
/// then. Reports where they got to. False at the first logged error, missing asset or state with no way on.
bool runMonkeys(const HeadlessOptions& options, std::int64_t frames, std::ostream& report);

}  // namespace quorravel
