// Surfaces that other things stand on, and the frames around them.

#include "Styles.h"

namespace sandbox::packs {
namespace {

Color metalOf(const Brush& brush, Color otherwise = kGold) {
    return brush.layer.findColor("rim").value_or(otherwise);
}

// `round` wins over a given `radius`. The result is a function from a box to a path, so a drawer
// can trace one shape at several insets.
Outline outlineOf(const Brush& brush, double radius) {
    if (brush.layer.has("round")) return Path::ellipse;
    return roundedBy(brush.layer.number("radius", radius));
}

// The font is 60% of the box's height, capped at 30: a box 40 high gets 24, one 50 or higher gets
// 30.
void centreCaption(const Brush& brush, Color ink = kGold) {
    brush.caption(brush.box.inset(8, 2),
                  {.size = std::min(30.0, brush.box.h * 0.6), .color = ink, .gilded = true});
}

// Fills the plain box and knows nothing of the outline, so callers draw it inside a clip. The
// gradient's box is a quarter larger on each side, which puts its darkest tone beyond the cloth.
void drawCloth(const Brush& brush, Box box, Color color) {
    const Box light = box.inset(-box.w * 0.25, -box.h * 0.25);
    brush.canvas.fill(Path::rounded(box),
                      Paint::outward(light, {color.mixed(kGold, 0.1), color, color.darker(0.35)}));
    const bool pale = color.g > 0.6;
    brush.waves(box, pale ? kWood.alpha(0.08) : kGold.alpha(0.05), 32);
}

void drawGrain(const Brush& brush, Box box, Color color) {
    brush.canvas.fill(Path::rounded(box), Paint::down(box, {color.lighter(0.12), color, color.darker(0.3)}));
    // Seeded with the style's name alone, so the grain does not depend on the caption or the
    // colour.
    Dice dice(brush.layer.style);
    // Lines at uneven distances, drawn top to bottom.
    double y = box.y + 3;
    // Steps of 3 to 9 give a box 60 high between 7 and 19 lines. Each step is above zero, which is
    // what ends the loop.
    while (y < box.bottom()) {
        // The bend can carry a line past the box, so drawPlank clips the grain. The order of the
        // rolls matters too: adding one changes the lines after it.
        const double sway = dice.between(-7, 7);
        const Path line = Path()
                              .move({box.x, y})
                              .curve({box.at(0.3, 0).x, y + sway}, {box.at(0.7, 0).x, y - sway},
                                     {box.right(), y + sway / 2});
        const Color tone = dice.chance(0.6) ? kInk.alpha(0.13) : kParchment.alpha(0.05);
        brush.canvas.stroke(line, tone, dice.between(0.7, 2.2));
        y += dice.between(3, 9);
    }
}

void drawBlank(const Brush&) {}

void drawFill(const Brush& brush) {
    brush.canvas.fill(outlineOf(brush, 0)(brush.box), brush.layer.color(kBlack));
    centreCaption(brush);
}

void drawPattern(const Brush& brush) {
    brush.canvas.clipped(Path::rounded(brush.box),
                         [&] { drawCloth(brush, brush.box, brush.layer.color(kDark)); });
}

void drawPanel(const Brush& brush) {
    const Box box = brush.box;
    const Outline outline = outlineOf(brush, 10);
    // 4.5% of the short side, held between 7 and 16: a panel 200 across gets 9, and from 356 up it
    // stays at 16.
    const double border = std::clamp(box.shortSide() * 0.045, 7.0, 16.0);
    const Box face = box.inset(border);
    brush.rim(outline, box, metalOf(brush));
    // `tint` colours the band between rim and cloth; the cloth takes the layer's own colour. The
    // 3.5 leaves the rim showing outside it.
    brush.canvas.fill(outline(box.inset(3.5)),
                      Paint::lit(box, brush.layer.findColor("tint").value_or(kRed).darker(0.3)));
    brush.canvas.clipped(outline(face), [&] {
        drawCloth(brush, face, brush.layer.color(kDark));
        // Blurred inside the clip, so the ink darkens the cloth's edge and none of it reaches the
        // border.
        brush.canvas.blur(outline(face), kInk.alpha(0.6), border);
    });
    brush.canvas.stroke(outline(face), metalOf(brush), 1.5);
    if (!brush.layer.has("plain")) brush.corners(box.inset(2), border * 3.4, metalOf(brush));
    brush.caption({face.x + 30, face.y + 8, face.w - 60, 48}, {.size = 34, .color = kGold, .gilded = true});
}

void drawBeam(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kRed.darker(0.2));
    brush.canvas.clipped(Path::rounded(box), [&] {
        brush.canvas.fill(Path::rounded(box), Paint::lit(box, color));
        brush.waves(box, kGold.alpha(0.09), 18);
        brush.canvas.fill(Path::rounded(box),
                          Paint::across(box, {kInk.alpha(0.5), kInk.alpha(0), kInk.alpha(0.5)}));
        // The rails stick out 2 at both ends; the clip cuts that off, so the beam seems to run on
        // past its sides.
        for (const double y : {box.y, box.bottom() - 6})
            brush.rim(roundedBy(0), {box.x - 2, y, box.w + 4, 6}, metalOf(brush));
    });
    centreCaption(brush);
}

void drawPlank(const Brush& brush) {
    const Box box = brush.box.inset(1, 2), face = box.inset(3);
    const Outline outline = outlineOf(brush, 9);
    const Color metal = metalOf(brush, kWood.lighter(0.25));
    brush.rim(outline, box, metal);
    brush.canvas.clipped(outline(face), [&] { drawGrain(brush, face, brush.layer.color(kWood)); });
    brush.canvas.stroke(outline(face), kInk.alpha(0.6), 1);
    const Box nails = face.inset(7);
    for (const Point nail : {nails.at(0, 0), nails.at(1, 0), nails.at(0, 1), nails.at(1, 1)}) {
        brush.rim(Path::ellipse, Box::around(nail, 7, 7), kGold);
    }
    centreCaption(brush);
}

void drawWell(const Brush& brush) {
    brush.well(outlineOf(brush, 8), brush.box, brush.layer.color(kInk.alpha(0.72)));
    centreCaption(brush, kParchment);
}

void drawFrame(const Brush& brush) {
    const Box box = brush.box;
    const Outline outline = outlineOf(brush, std::min(10.0, box.shortSide() / 6));
    const double width = brush.layer.number("width", 4);
    // Half the width plus 1.2 puts the outer edge of the dark stroke on the box: width 4 makes
    // that stroke 6.4 wide, and the line runs 3.2 inside.
    const Path line = outline(box.inset(width / 2 + 1.2));
    if (const auto floor = brush.layer.findColor("fill")) {
        brush.canvas.fill(line,
                          Paint::outward(box.inset(-box.w / 5), {floor->lighter(0.15), floor->darker(0.55)}));
    }
    // Ink first and wider, so 1.2 of it shows on both sides of the metal. The fill comes earlier
    // still, as it reaches the middle of the line.
    brush.canvas.stroke(line, kInk, width + 2.4);
    brush.canvas.stroke(line, Paint::metal(box, brush.layer.color(kGold)), width);
    if (brush.layer.has("ornate")) brush.corners(box, std::min(40.0, box.shortSide() * 0.26), kGold);
    brush.icon(box.square(0.72));
    centreCaption(brush);
}

void drawStrip(const Brush& brush) {
    const Box box = brush.box;
    const auto fading = [&](Color color) {
        return Paint::across(box, {color.alpha(0), color, color, color, color, color, color.alpha(0)});
    };
    brush.canvas.fill(Path::rounded(box), fading(brush.layer.color(kInk).alpha(0.86)));
    for (const double y : {box.y + 1, box.bottom() - 3})
        brush.canvas.fill(Path::rounded({box.x, y, box.w, 2}), fading(kGold));
    brush.caption(box.inset(box.w * 0.06, 4), {.size = 30, .color = kGold, .gilded = true});
}

void drawRule(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kGold);
    const std::vector<Color> fading{color.alpha(0), color, color, color, color.alpha(0)};
    // A square box counts as upright.
    brush.canvas.fill(Path::rounded(box),
                      box.w > box.h ? Paint::across(box, fading) : Paint::down(box, fading));
}

void drawBubble(const Brush& brush) {
    const Box box = brush.box.inset(2);
    const double tail = std::min(18.0, box.h / 4);
    const Box body{box.x, box.y, box.w, box.h - tail};
    const Point root = body.at(brush.layer.number("tail", 0.25), 1);
    // The tail starts 2 above the body's lower edge, so the two shapes overlap and leave no gap.
    const Path path = Path::rounded(body, 16).add(Path::polygon(
        {{root.x - tail / 2, root.y - 2}, {root.x + tail, root.y - 2}, {root.x - tail / 2, box.bottom()}}));
    const Color color = brush.layer.color(kParchment);
    // Stroked before the fill, which then hides the inner half of the line and the seam between
    // body and tail. Of the 4, 2 stay visible, and the box's inset of 2 leaves room for them.
    brush.canvas.stroke(path, color.g > 0.6 ? kDark : kGold, 4);
    brush.canvas.fill(path, Paint::down(box, {color.lighter(0.15), color.darker(0.08)}));
    brush.caption(body.inset(12, 6), {.size = 26, .color = color.g > 0.6 ? kDark : kWhite});
}

void drawScroll(const Brush& brush) {
    const Box box = brush.box;
    const double roller = std::clamp(box.w * 0.045, 10.0, 24.0);
    // The paper ends under the middle of each rod, and the rods are drawn later to cover its
    // edges.
    const Box paper = box.inset(roller / 2, roller * 0.6);
    brush.canvas.clipped(Path::rounded(paper),
                         [&] { drawCloth(brush, paper, brush.layer.color(kParchment)); });
    brush.canvas.stroke(Path::rounded(paper.inset(2)), kRed.darker(0.3), 5);
    for (const double x : {box.x, box.right() - roller}) {
        const Box rod{x, box.y, roller, box.h};
        brush.rim(roundedBy(roller), rod.inset(roller * 0.12, 0), kGold);
        // Shorter than the gold rod by half a roller at both ends, so gold knobs stay in view.
        brush.canvas.fill(Path::rounded(rod.inset(0, roller * 0.5), 3),
                          Paint::across(rod, {kInk, kRed.lighter(0.2), kRed.darker(0.2), kInk}));
    }
    brush.caption(paper.inset(roller, 8), {.size = 30, .color = kDark});
}

}  // namespace

// "toast" is a strip that can size itself: its margin of 5 and 0.8 font sizes at 32 adds 160
// across and 25.6 down.
Styles panelStyles() {
    return {
        {"blank", drawBlank},
        {"fill", drawFill, "radius round"},
        {"pattern", drawPattern},
        {"panel", drawPanel, "radius rim tint plain"},
        {"beam", drawBeam, "rim"},
        {"plank", drawPlank, "radius rim"},
        {"well", drawWell, "radius round"},
        {"frame", drawFrame, "radius round width fill ornate icon tint"},
        {"strip", drawStrip},
        {"toast", drawStrip, "", 32, {5, 0.8}},
        {"rule", drawRule},
        {"bubble", drawBubble, "tail"},
        {"scroll", drawScroll},
    };
}

}  // namespace sandbox::packs
