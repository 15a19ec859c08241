// What nodes draw on. All coordinates are those of the design space.
#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Renderer;
struct Frame;

enum class Blend { Alpha, Additive };

/// A character of the TrueType font and where it starts on its baseline.
struct PlacedGlyph {
    char32_t code = 0;
    Point pen;
};

class Canvas {
public:
    /// The window makes one for each frame. It starts clipped to the design space.
    Canvas(Renderer& renderer, const Transform& toPixels);

    /// Fills the rectangle from (0, 0) to `size`, mapped by the transform.
    void fill(Size size, const Transform& toScreen, Color color);
    /// Draws the untrimmed picture from (0, 0) to its source size, mapped by the transform.
    void drawFrame(const Frame& frame, const Transform& toScreen, Color color, Blend blend = Blend::Alpha);
    /// The same for only the part of it that lies in the rectangle.
    void drawFramePart(const Frame& frame, const Rect& part, const Transform& toScreen, Color color,
                       Blend blend = Blend::Alpha);
    void drawText(std::span<const PlacedGlyph> glyphs, float fontSize, const Transform& toScreen,
                  Color color);

    /// Limits drawing to the rectangle, within the limits already set, until the matching `popClip`.
    void pushClip(const Rect& onScreen);
    void popClip();

private:
    void applyClip();

    Renderer& renderer_;
    Transform toPixels_;
    std::vector<Rect> clips_;
};

}  // namespace engine
