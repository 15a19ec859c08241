// The texts of countdowns. A time that has run out shows as zero.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vaskor {

/// "02:05": the minutes within the hour, and the seconds.
inline std::string minutesText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

/// "01:02:05".
inline std::string hoursText(std::int64_t seconds) {
    return fmt::format("{:02}:{}", std::max<std::int64_t>(seconds, 0) / 3600, minutesText(seconds));
}

}  // namespace vaskor
