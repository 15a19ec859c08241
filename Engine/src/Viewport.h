// How the design space sits in a window: whole and centred, with bars on two sides. Drawing, clipping and
// input all go through this one transform.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace engine {

/// From design units, y up, to the pixels of an output of that size, y down.
inline Transform designToPixels(Size output) {
    const float scale = std::min(output.width / kDesignSize.width, output.height / kDesignSize.height);
    const float left = std::round((output.width - kDesignSize.width * scale) / 2);
    const float top = std::round((output.height - kDesignSize.height * scale) / 2);
    return {.a = scale, .d = -scale, .tx = left, .ty = top + kDesignSize.height * scale};
}

}  // namespace engine
