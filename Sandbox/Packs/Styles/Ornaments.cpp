// Emblems, lights and round things.

#include <cmath>

#include "Styles.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

void drawIcon(const Brush& brush) {
    const Box box = brush.box;
    const bool captioned = !brush.layer.caption.empty();
    // With a caption the icon keeps the upper 84%. The caption starts at 68%, so the two overlap
    // and the caption has to be drawn last.
    const Box room = captioned ? box.part(0, 0, 1, 0.84) : box;
    // Without a colour in the layer the tint stays empty and the shape falls back on its own main
    // colour; the accent keeps its default. The icon word may offer several names separated by
    // "|".
    brush.studio.shapes.draw(brush.canvas, brush.layer.word("icon"),
                             (brush.layer.has("stretch") ? room : room.square()).inset(1),
                             {brush.layer.findColor()});
    brush.caption(box.part(0, 0.68, 1, 0.3), {.size = 26, .color = kGold, .edge = 0.13, .gilded = true});
}

void drawGlow(const Brush& brush) {
    brush.glow(brush.box, brush.layer.color(kGold));
}

void drawRays(const Brush& brush) {
    const Color color = brush.layer.color(kGold);
    brush.rays(brush.box, color, static_cast<int>(brush.layer.number("count", 14)));
    brush.glow(brush.box.inset(brush.box.w / 4, brush.box.h / 4), color);
}

void drawHalo(const Brush& brush) {
    const Color color = brush.layer.color(kGold);
    const double reach = brush.layer.number("width", 8);
    // Drawn in by the blur's own reach, so that the light has room to spread outside the outline
    // without leaving the box.
    const Box box = brush.box.inset(reach);
    const Path path = brush.layer.has("round") ? Path::ellipse(box) : Path::rounded(box, 10);
    brush.canvas.blur(path, color, reach);
    brush.canvas.stroke(path, color.lighter(0.7), reach / 3);
}

void drawSwirl(const Brush& brush) {
    constexpr int kArms = 5, kSteps = 18;
    const Box box = brush.box.square();
    const Color color = brush.layer.color(Color::named("purple"));
    brush.canvas.fill(Path::ellipse(box),
                      Paint::outward(box, {color, color.darker(0.5), color.darker(0.3), color.alpha(0)}));
    for (int arm = 0; arm < kArms; ++arm) {
        // Step 0 is the centre and the last step the rim, with the angle turning 3.6 radians on
        // the way. The lead vanishes at both ends, so the two edges of an arm meet there and lie
        // furthest apart halfway.
        const auto along = [&](int step, double lead) {
            const double t = static_cast<double>(step) / kSteps;
            return polar(box.centre(), t * box.w / 2,
                         kTurn * arm / kArms + t * 3.6 + lead * std::sin(t * kPi));
        };
        Path path;
        for (int step = 0; step <= kSteps; ++step) path.line(along(step, 0));
        // Returns along the leading edge, from rim to centre, which closes the arm without a
        // crossing.
        for (int step = kSteps; step >= 0; --step) path.line(along(step, 0.6));
        brush.canvas.fill(path, Paint::outward(box, {kWhite, color.lighter(0.5), color.lighter(0.1)}));
    }
    brush.glow(box.square(0.5), color.lighter(0.6));
}

/// A magic circle; the caption stands in its middle.
void drawSigil(const Brush& brush) {
    const Box box = brush.box.square();
    const Color color = brush.layer.color(kGold);
    const Point centre = box.centre();
    // A line never gets thinner than 1, so small circles stay visible; a box of 220 gives 2.
    const double radius = box.w * 0.46, line = std::max(1.0, box.w / 110);
    const auto tips = static_cast<int>(brush.layer.number("count", 5));

    Path path = Path::circle(centre, radius).add(Path::circle(centre, radius * 0.8));
    for (int i = 0; i < tips; ++i) {
        const Point tip = polar(centre, radius * 0.8, kTurn * i / tips);
        // Joins each tip to the next but one: 5 tips give a five-pointed star in one stroke, and 6
        // give two triangles. Going past the last tip needs no modulo, since an angle beyond a
        // full turn comes round again.
        path.add(Path::segment(tip, polar(centre, radius * 0.8, kTurn * (i + 2) / tips)));
    }
    constexpr int kMarks = 24;
    for (int i = 0; i < kMarks; ++i) {
        const double angle = kTurn * i / kMarks;
        // Only odd marks lean, by 0.08 radians, as i % 2 is worked out before the product. The
        // marks lie between the two circles, at 0.86 to 0.94 of the radius.
        path.add(Path::segment(polar(centre, radius * 0.86, angle),
                               polar(centre, radius * 0.94, angle + i % 2 * 0.08)));
    }
    brush.glow(box, color.alpha(0.45));
    brush.canvas.blur(path, color.alpha(0.7), line * 3);
    brush.canvas.stroke(path, color.lighter(0.6), line);
    brush.caption(box.square(0.46), {.size = box.w, .color = color.lighter(0.4), .gilded = true});
}

/// A prize wheel whose first sector is centred on the top.
void drawWheel(const Brush& brush) {
    const Box box = brush.box.square();
    const Point centre = box.centre();
    const auto sectors = static_cast<int>(brush.layer.number("count", 12));
    const double radius = box.w * 0.455, step = kTurn / sectors;
    brush.plate(Path::ellipse, box, kRed);
    // Sector i spans half a step to each side of i * step: with 12 sectors the first runs from -15
    // to 15 degrees. Colours alternate, so neighbours differ all the way round only when the count
    // is even.
    for (int i = 0; i < sectors; ++i) {
        const Color color = i % 2 == 0 ? kParchment : brush.layer.color(kGold);
        const Path sector = Path::wedge(centre, radius, (i - 0.5) * step, (i + 0.5) * step);
        brush.canvas.fill(sector, Paint::outward(box, {color.darker(0.3), color.lighter(0.3), color}));
        brush.canvas.stroke(sector, kRed.darker(0.4), 2.5);
    }
    for (int i = 0; i < 2 * sectors; ++i) {
        // Two studs to a sector: even ones stand at the middle of a sector and odd ones on a
        // border. They sit just outside the sectors, at 0.472 of the width against 0.455.
        brush.rim(Path::ellipse, Box::around(polar(centre, box.w * 0.472, i * step / 2), 12, 12), kGold);
    }
    // Comes last to cover the point where all the sectors meet.
    brush.plate(Path::ellipse, box.square(0.22), kRed);
}

/// Dark cracks over a picture, which mark it as a fragment.
void drawCracks(const Brush& brush) {
    const Box box = brush.box;
    const Point hub = box.at(0.68, 0.64);
    Path cracks;
    // The first entry spells out std::pair to give the list a type; the others can then be bare
    // braces. The four cracks end on the top, right, bottom and left edge in turn.
    for (const auto& [bend, end] : {std::pair{box.at(0.8, 0.36), box.at(0.74, 0)},
                                    {box.at(0.86, 0.7), box.at(1, 0.6)},
                                    {box.at(0.56, 0.82), box.at(0.62, 1)},
                                    {box.at(0.3, 0.72), box.at(0, 0.58)}}) {
        // Starts again at the hub each time, so the cracks are separate lines in one path and can
        // be stroked together.
        cracks.move(hub).line(bend).line(end);
    }
    brush.canvas.clipped(Path::rounded(box, 6), [&] {
        brush.canvas.fill(Path::rounded(box),
                          Paint::outward(box.square(1.5), {kInk.alpha(0), kInk.alpha(0.55)}));
        // A light copy, shifted by 1 right and down, goes under the dark cracks and shows as a
        // bright edge that gives them depth.
        brush.canvas.stroke(cracks.moved(1, 1), kWhite.alpha(0.5), box.w / 50);
        brush.canvas.stroke(cracks, kInk.alpha(0.9), box.w / 45);
    });
}

}  // namespace

Styles ornamentStyles() {
    return {
        {"icon", drawIcon, "icon stretch"}, {"glow", drawGlow},     {"rays", drawRays, "count"},
        {"halo", drawHalo, "width round"},  {"swirl", drawSwirl},   {"sigil", drawSigil, "count"},
        {"wheel", drawWheel, "count"},      {"cracks", drawCracks},
    };
}

}  // namespace sandbox::packs
