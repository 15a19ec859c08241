/*
 * Gives the current time from a replaceable source, or from the system clock when none is set, and
 * formats times in the local zone.
 */
#include "engine/Clock.h"

#include <iomanip>
#include <sstream>

namespace engine {
namespace {

ClockSource clockSource;

}  // namespace

void setClockSource(ClockSource source) {
    clockSource = std::move(source);
}

std::time_t currentTime() {
    return clockSource ? clockSource() : std::time(nullptr);
}

std::tm localTime(std::time_t time) {
    std::tm local{};
    // A time that cannot be converted gives an all-zero tm.
    return localtime_r(&time, &local) ? local : std::tm{};
}

std::string formatLocalTime(const char* format, std::time_t time) {
    const std::tm local = localTime(time);
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

}  // namespace engine
