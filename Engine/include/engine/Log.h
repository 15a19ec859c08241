// The diagnostic log. It goes to standard error and is never shown to the player. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

/// Receives one line at a time, without a line break. It must not log.
using LogSink = std::function<void(std::string_view line)>;

/// Sends the log to `sink` (an empty one means standard error) and returns the sink used so far.
LogSink setLogSink(LogSink sink);

void logLine(std::string_view line);

/// `log("Load: {}", path)`
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
