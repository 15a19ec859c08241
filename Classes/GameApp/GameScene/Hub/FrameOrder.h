// For animations that show their pictures out of order, or more than once.
#pragma once

#include <span>

#include "Pictures.h"

namespace vaskor {

// The pictures `prefix` + number + ".png" for these numbers, less the missing ones.
inline std::vector<Ref<const Frame>> framesInOrder(std::string_view prefix, std::span<const int> numbers) {
    std::vector<Ref<const Frame>> frames;
    for (const int number : numbers) {
        for (auto& frame : numberedFrames(prefix, number, number)) frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace vaskor
