/*
 * Hands each log line to the installed sink, or prints it to standard error when there is none;
 * one mutex guards the sink while it is swapped and while it runs.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace quorravel {

namespace {
std::mutex sinkMutex;
LogSink currentSink;
}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view tag, std::string_view message) {
    // Held through the sink call too, so a sink must not log or call setLogSink itself: the mutex
    // is not recursive.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, tag, message);
    } else if (level != LogLevel::Debug) {
        printLog(level, tag, message);
    }
}

void printLog(LogLevel level, std::string_view tag, std::string_view message) {
    // Indexed by the enum's value, so the order has to match LogLevel.
    constexpr const char* LEVEL_NAMES[] = {"debug", "info", "warning", "error"};
    const std::string line = std::string(LEVEL_NAMES[static_cast<int>(level)]) + " [" + std::string(tag) + "] " +
                             std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace quorravel
