#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/GameConstant.h"

namespace quorravel {

/// Nobody gets this far, and every level is replayed on loading: a higher one in a save is damage.
inline constexpr std::int64_t HIGHEST_SAVED_LEVEL = 100'000;

/// The key under which older versions of the game saved one field of a record. The pattern takes the record's id.
struct OlderKey {
    const char* pattern;
    int fallback = 0;
};

/// The numbers of a saved record, one for each key: from its text or, when that is empty, from the older keys. Empty
/// when the text has too few.
std::vector<std::int64_t> savedFields(const std::string& saved, int id, std::initializer_list<OlderKey> olderKeys,
                                      CurrentGameMode mode = CurrentGameMode::None);

}  // namespace quorravel
