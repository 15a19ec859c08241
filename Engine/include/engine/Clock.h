// The wall clock and the local date, behind a source that a virtual clock can replace. Main thread only.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace engine {

/// Gives the seconds since 1970.
using ClockSource = std::function<std::time_t()>;

/// An empty source means the system's clock.
void setClockSource(ClockSource source);

/// Seconds since 1970.
std::time_t currentTime();

/// `time` in the local time zone.
std::tm localTime(std::time_t time = currentTime());

/// The local time in a `strftime` format such as "%Y-%m-%d".
std::string formatLocalTime(const char* format, std::time_t time = currentTime());

}  // namespace engine
