// The named drawings of the `Shapes` folder (emblems, buildings, parts of figures). Each is a stack of
// outlines in a 100 x 100 box, all shaded and inked the same way. docs/art.md gives the format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace sandbox::packs {

/// The colours that a drawing leaves open, as `main` and `accent`.
struct Tints {
    std::optional<Color> main = std::nullopt;
    Color accent = kGold;
};

class ShapeBook {
public:
    void read(const std::string& fileName, std::string_view text);
    /// `name` may offer several, as "wolf|soldier": the first that exists is drawn.
    void draw(Canvas& canvas, const std::string& name, Box box, const Tints& tints = {}) const;
    std::vector<std::string> names() const;

private:
    struct Part {
        std::string tone;
        Path path;
        /// Set when the part is another shape, drawn into the bounds of `path` or over the whole box.
        std::string nested;
        /// Above 0 the part is a line of this width.
        double line = 0;
        double opacity = 1;
        /// Clockwise about the part's centre, in degrees.
        double turn = 0;
        bool flat = false;
    };
    struct Shape {
        Color main;
        std::vector<Part> parts;
    };

    const Shape& firstOf(const std::string& names) const;
    void addPart(Shape& shape, const std::vector<std::string>& words) const;
    static void drawPart(Canvas& canvas, const Part& part, const Path& path, Color color, double unit);

    std::map<std::string, Shape> shapes_;
};

}  // namespace sandbox::packs
