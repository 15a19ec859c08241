// Collects the diagnostic log for as long as it lives.
#pragma once

#include "engine/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class LogCapture {
public:
    LogCapture()
        : previous_(engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The index of the first line that holds `part`, or the number of lines.
    std::size_t lineWith(std::string_view part) const {
        return std::ranges::find_if(
                   lines, [part](const auto& line) { return line.find(part) != std::string::npos; }) -
               lines.begin();
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace support
