#pragma once

#include <functional>
#include <string_view>

namespace quorravel {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

/// Where log lines go; an empty sink restores the default, which writes all but debug lines to standard error.
void setLogSink(LogSink sink);

/// Puts a line on standard error, as the default sink does.
void printLog(LogLevel level, std::string_view tag, std::string_view message);

/// Writes one line. Safe from any thread. `Error` is for what a healthy game never does: the bot fails on one.
void writeLog(LogLevel level, std::string_view tag, std::string_view message);

inline void logDebug(std::string_view tag, std::string_view message) {
    writeLog(LogLevel::Debug, tag, message);
}
inline void logInfo(std::string_view tag, std::string_view message) {
    writeLog(LogLevel::Info, tag, message);
}
inline void logWarning(std::string_view tag, std::string_view message) {
    writeLog(LogLevel::Warning, tag, message);
}
inline void logError(std::string_view tag, std::string_view message) {
    writeLog(LogLevel::Error, tag, message);
}

}  // namespace quorravel
