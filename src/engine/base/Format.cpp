/*
 * Collects the typed arguments at run time and lets fmt fill the printf-style pattern, catching
 * its format error so that a bad pattern gives plain text instead of an exception.
 */
#include "engine/base/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/base/Log.h"

namespace quorravel {

std::string detail::format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { values.push_back(value); }, argument);
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(values));
    } catch (const fmt::format_error& error) {
        logError("format", "\"" + std::string(pattern) + "\": " + error.what());
        return std::string(pattern);
    }
}

}  // namespace quorravel
