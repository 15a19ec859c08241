// What nodes draw on. All coordinates are those of the design space.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class Canvas {
public:
    /// Fills the rectangle from (0, 0) to `size`, mapped by the transform.
    void fill(Size size, const Transform& toScreen, Color color);

    /// Limits drawing to the rectangle, within the limits already set, until the matching `popClip`.
    void pushClip(const Rect& onScreen);
    void popClip();
};

}  // namespace engine
