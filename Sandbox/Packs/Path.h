// An outline of lines and curves, as a value: shapes, letters and scenery are all made of these.
#pragma once

#include <array>
#include <vector>

#include "Geometry.h"

namespace sandbox::packs {

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        /// Two control points and the end point; a move or a line repeats its end point.
        std::array<Point, 3> points;
    };

    static Path rounded(Box box, double radius = 0);
    /// A rectangle with its corners cut off.
    static Path chamfered(Box box, double cut);
    static Path ellipse(Box box);
    static Path circle(Point centre, double radius);
    static Path polygon(const std::vector<Point>& corners);
    static Path segment(Point from, Point to);
    static Path star(Point centre, double outer, double inner, int tips);
    /// A slice of a disc; angles are radians, clockwise from the top.
    static Path wedge(Point centre, double radius, double from, double to);

    Path& move(Point to);
    Path& line(Point to);
    Path& quad(Point control, Point to);
    Path& curve(Point first, Point second, Point to);
    Path& close();
    Path& add(const Path& other);

    /// Scaled about the origin, then moved.
    Path placed(Point offset, double scaleX, double scaleY) const;
    Path moved(double dx, double dy) const { return placed({dx, dy}, 1, 1); }
    Box bounds() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

/// The point at a distance from `centre`; the angle is in radians, clockwise from the top.
Point polar(Point centre, double distance, double angle);

}  // namespace sandbox::packs
