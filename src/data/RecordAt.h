#pragma once

#include <iterator>
#include <ranges>

namespace quorravel {

template <class Records>
constexpr bool hasRecord(const Records& records, int id) {
    return id >= 0 && id < std::ssize(records);
}

/// A record by its id, or a blank one: ids come from saves and menus, and are not trusted.
template <class Records>
const auto& recordAt(const Records& records, int id) {
    static const std::ranges::range_value_t<Records> BLANK{};
    return hasRecord(records, id) ? records[id] : BLANK;
}

}  // namespace quorravel
