/*
 * Builds outlines as lists of steps. The ready-made shapes are put together from the same chained
 * calls that callers use, and angles go through `polar`. Every step holds three points, with
 * repeats where a verb needs fewer, so placing and measuring treat all steps alike. The last of
 * the three is where the outline stands, and `quad` reads it from the step before.
 */
#include "Path.h"

#include <cmath>

namespace sandbox::packs {
namespace {

// How far a control point stands from the corner for a cubic curve to pass as a quarter circle.
constexpr double kCornerPull = 0.4477;

// Runs clockwise on the screen from the top edge. With radii of half the width and height the
// straight parts shrink to nothing, which is how `ellipse` uses it.
Path withRoundCorners(Box box, double rx, double ry) {
    const double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
    // At a radius of 10 a control point stands 4.477 from the corner, and so 5.523 from the nearer
    // end of the curve.
    const double kx = rx * kCornerPull, ky = ry * kCornerPull;
    Path path;
    path.move({left + rx, top}).line({right - rx, top});
    path.curve({right - kx, top}, {right, top + ky}, {right, top + ry}).line({right, bottom - ry});
    path.curve({right, bottom - ky}, {right - kx, bottom}, {right - rx, bottom}).line({left + rx, bottom});
    path.curve({left + kx, bottom}, {left, bottom - ky}, {left, bottom - ry}).line({left, top + ry});
    return path.curve({left, top + ky}, {left + kx, top}, {left + rx, top}).close();
}

}  // namespace

Point polar(Point centre, double distance, double angle) {
    // The cosine is subtracted because y points down: angle 0 lies straight above the centre, and
    // a quarter turn lies to its right.
    return {centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle)};
}

Path Path::rounded(Box box, double radius) {
    // Corners with more than half the short side would overlap: a box of 100 by 40 that asks for
    // 30 gets 20. A negative radius becomes 0, which gives square corners.
    radius = std::max(0.0, std::min(radius, box.shortSide() / 2));
    return withRoundCorners(box, radius, radius);
}

Path Path::chamfered(Box box, double cut) {
    const double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
    return polygon({{left + cut, top},
                    {right - cut, top},
                    {right, top + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {left + cut, bottom},
                    {left, bottom - cut},
                    {left, top + cut}});
}

Path Path::ellipse(Box box) {
    return withRoundCorners(box, box.w / 2, box.h / 2);
}

Path Path::circle(Point centre, double radius) {
    return ellipse(Box::around(centre, 2 * radius, 2 * radius));
}

Path Path::polygon(const std::vector<Point>& corners) {
    Path path;
    // The first call on an empty path records a move, so the loop needs no special start. `star`
    // relies on this too.
    for (const Point corner : corners) path.line(corner);
    return path.close();
}

Path Path::segment(Point from, Point to) {
    return Path().move(from).line(to);
}

Path Path::star(Point centre, double outer, double inner, int tips) {
    Path path;
    // Outer and inner points alternate, half a tip apart: with 5 tips they stand at 0, 36, 72
    // degrees and so on, with a tip at the top.
    for (int i = 0; i < 2 * tips; ++i) path.line(polar(centre, i % 2 == 0 ? outer : inner, kPi * i / tips));
    return path.close();
}

Path Path::wedge(Point centre, double radius, double from, double to) {
    constexpr int kSteps = 24;
    Path path;
    path.move(centre);
    // The arc is made of 24 straight pieces, hence 25 points; for a quarter disc each spans 3.75
    // degrees.
    for (int i = 0; i <= kSteps; ++i) path.line(polar(centre, radius, from + (to - from) * i / kSteps));
    return path.close();
}

Path& Path::move(Point to) {
    steps_.push_back({Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::line(Point to) {
    steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, {to, to, to}});
    return *this;
}

Path& Path::quad(Point control, Point to) {
    const Point from = steps_.empty() ? control : steps_.back().points[2];
    // A quadratic curve is stored as the equal cubic one, whose control points lie two thirds of
    // the way from each end to the shared control. Along x, ends at 0 and 30 with the control at
    // 15 give 10 and 20.
    const auto towardsControl = [&](Point end) {
        return Point{(end.x + 2 * control.x) / 3, (end.y + 2 * control.y) / 3};
    };
    return curve(towardsControl(from), towardsControl(to), to);
}

Path& Path::curve(Point first, Point second, Point to) {
    steps_.push_back({Verb::Curve, {first, second, to}});
    return *this;
}

Path& Path::close() {
    // Repeating the previous points keeps a close from stretching the bounds, where a default
    // point would pull in the origin. An empty path stays empty.
    if (!steps_.empty()) steps_.push_back({Verb::Close, steps_.back().points});
    return *this;
}

Path& Path::add(const Path& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path Path::placed(Point offset, double scaleX, double scaleY) const {
    Path result = *this;
    for (Step& step : result.steps_) {
        // Control points are mapped like end points, which is enough to scale and move the whole
        // curve.
        for (Point& point : step.points) point = {point.x * scaleX + offset.x, point.y * scaleY + offset.y};
    }
    return result;
}

Box Path::bounds() const {
    if (steps_.empty()) return {};
    Point low = steps_[0].points[0], high = low;
    for (const Step& step : steps_) {
        // Control points count as well, so the box holds every curve but can be larger than it. A
        // `quad` from (0, 0) to (30, 0) with its control at (15, 30) reaches y 15, yet the box is
        // 20 high.
        for (const Point point : step.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace sandbox::packs
