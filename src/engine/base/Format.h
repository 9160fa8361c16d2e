#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quorravel {

namespace detail {
using FormatArgument = std::variant<long long, double, std::string_view>;

template <class T>
FormatArgument formatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else {
        return std::string_view(value);
    }
}

std::string format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
}  // namespace detail

/// Fills a printf-style pattern with numbers, enumerations and strings. It is type-safe, so the pattern may come from
/// a file: one that does not fit its arguments is logged and returned as it stands.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return detail::format(pattern, {detail::formatArgument(args)...});
}

}  // namespace quorravel
