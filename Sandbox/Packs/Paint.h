// What an outline is filled or stroked with: a colour, or a gradient through evenly spaced colours.
#pragma once

#include <utility>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace sandbox::packs {

struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Paint(Color color) : colors{color} {}  // NOLINT(google-explicit-constructor): a colour is a paint

    static Paint down(Box box, std::vector<Color> colors) {
        return {Kind::Linear, box.at(0, 0), box.at(0, 1), std::move(colors)};
    }
    static Paint across(Box box, std::vector<Color> colors) {
        return {Kind::Linear, box.at(0, 0), box.at(1, 0), std::move(colors)};
    }
    /// From the centre of the box to the ellipse that fits it.
    static Paint outward(Box box, std::vector<Color> colors) {
        return {Kind::Radial, box.centre(), box.at(1, 1), std::move(colors)};
    }
    /// The colour as a surface lit from above.
    static Paint lit(Box box, Color color) { return down(box, {color.lighter(0.22), color, color.shaded()}); }
    /// The colour as polished metal.
    static Paint metal(Box box, Color color) {
        return down(box,
                    {color.lighter(0.7), color, color.darker(0.25), color.lighter(0.15), color.darker(0.4)});
    }

    Kind kind = Kind::Solid;
    Point from;
    Point to;
    std::vector<Color> colors;

private:
    Paint(Kind gradient, Point start, Point end, std::vector<Color> stops)
        : kind(gradient), from(start), to(end), colors(std::move(stops)) {}
};

}  // namespace sandbox::packs
