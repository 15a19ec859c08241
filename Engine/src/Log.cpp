/*
 * Passes log lines to the installed sink, or to stderr without one. The sink runs under the lock,
 * so it must not call back into these functions.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void logLine(std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (logSink) return logSink(line);
    // The view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
