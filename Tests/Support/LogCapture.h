// Collects the diagnostic log for as long as it lives.
#pragma once

#include "engine/Log.h"

#include <string>
#include <vector>

namespace support {

class LogCapture {
public:
    LogCapture()
        : previous_(engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace support
