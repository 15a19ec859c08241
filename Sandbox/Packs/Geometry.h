// Points, sizes and boxes of the drawing code: pixels, with y pointing down.
#pragma once

#include <algorithm>
#include <numbers>

namespace sandbox::packs {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kDegree = kPi / 180;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double w = 0;
    double h = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double shortSide() const { return std::min(w, h); }
    Point centre() const { return at(0.5, 0.5); }
    /// The point at fractions of the width and the height.
    Point at(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
    /// A box given in fractions of this one.
    Box part(double fx, double fy, double fw, double fh) const {
        return {x + w * fx, y + h * fy, w * fw, h * fh};
    }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box inset(double by) const { return inset(by, by); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    /// The largest centred square, scaled.
    Box square(double scale = 1) const { return around(centre(), shortSide() * scale, shortSide() * scale); }
};

}  // namespace sandbox::packs
