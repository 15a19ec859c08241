// Pictures that stand for words.

#include "Styles.h"

namespace sandbox::packs {
namespace {

// Gives 0 for left, 1 for right and 0.5 for the middle; "left" wins when both words are there.
double alignmentOf(const Layer& layer) {
    if (layer.has("left")) return 0;
    return layer.has("right") ? 1 : 0.5;
}

void drawText(const Brush& brush) {
    // Designated initialisers must follow the order in which Lettering declares its fields, so a
    // new one cannot simply go at the end.
    brush.caption(brush.box.inset(1.5, 0), {.color = brush.layer.color(kParchment.lighter(0.5)),
                                            .edge = 0.06,
                                            .align = alignmentOf(brush.layer)});
}

void drawTitle(const Brush& brush) {
    // The margin is a tenth of the font size, so it grows with the lettering and not with the box.
    brush.caption(brush.box.inset(brush.font * 0.1, 0),
                  {.color = brush.layer.color(kGold), .gilded = true, .align = alignmentOf(brush.layer)});
}

void drawNumeral(const Brush& brush) {
    brush.caption(brush.box, {.color = brush.layer.color(kWhite), .edge = 0.07, .gilded = true});
}

void drawHeadline(const Brush& brush) {
    const Color color = brush.layer.color(kGold);
    // Drawn before the caption, in the lettering's own colour mixed with red, so that the letters
    // stand out from their glow.
    brush.glow(brush.box, color.mixed(kRed, 0.6).alpha(0.8));
    brush.caption(brush.box.inset(brush.box.w * 0.06, brush.box.h * 0.08), {.color = color, .gilded = true});
}

void drawBadge(const Brush& brush) {
    const Box box = brush.box;
    const Outline outline = roundedBy(brush.layer.number("radius", box.h));
    const Color color = brush.layer.color(kRed);
    brush.rim(outline, box, brush.layer.findColor("rim").value_or(kGold));
    // Smaller than the rim by 2.6 on each side, which leaves that much metal in sight.
    brush.canvas.fill(outline(box.inset(2.6)), Paint::lit(box, color.darker(0.1)));
    brush.icon(box.square(0.74));
    const double margin = box.shortSide() * 0.14;
    // The caption goes over the icon when a badge has both. Unless the layer sets a font, its size
    // follows the height: 40 gives 25.6.
    brush.letter(brush.layer.caption, box.inset(margin),
                 {.size = brush.layer.number("font", box.h * 0.64),
                  .color = brush.layer.findColor("ink").value_or(kWhite),
                  .edge = 0.05});
}

void drawRibbon(const Brush& brush) {
    // The ink around the tails is 3 wide and half of it falls outside the outline; the inset of 2
    // keeps that 1.5 within the box.
    const Box box = brush.box.inset(2);
    const Color color = brush.layer.color(kRed);
    // The limit of a sixth of the width leaves room for the band on short ribbons. A box of 200 x
    // 40 has tails of 28 and a band of 160.8 x 33.6 that starts 19.6 from the left.
    const double tail = std::min(box.h * 0.7, box.w / 6);
    const Box band{box.x + tail * 0.7, box.y, box.w - tail * 1.4, box.h * 0.84};
    // The tail reaches in to 1.3 of its length while the band begins at 0.7, so the band hides the
    // joint. The last point is the notch, halfway up the outer edge at 0.61, between 0.22 and 1.
    const Path end = Path::polygon({box.at(0, 0.22),
                                    {box.x + tail * 1.3, box.at(0, 0.22).y},
                                    {box.x + tail * 1.3, box.bottom()},
                                    box.at(0, 1),
                                    {box.x + tail * 0.35, box.at(0, 0.61).y}});
    // The right tail is the left one with x mapped to twice the centre minus x. Both must be drawn
    // before the band that overlaps them.
    for (const Path& side : {end, end.placed({2 * box.centre().x, 0}, -1, 1)}) {
        brush.canvas.stroke(side, kInk, 3);
        brush.canvas.fill(side, Paint::lit(box, color.darker(0.35)));
    }
    brush.rim(roundedBy(3), band, kGold);
    brush.canvas.fill(Path::rounded(band.inset(1.3, 3.5)), Paint::lit(band, color));
    brush.caption(band.inset(8, 4), {.color = kGold, .gilded = true});
}

void drawStamp(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kRed);
    // The bound by the width keeps the seal oblong in a square or tall box: 100 x 100 gives 88 x
    // 46, not 88 x 66.
    const Box seal = Box::around(box.centre(), box.w * 0.88, std::min(box.h * 0.66, box.w * 0.46));
    // Paper, borders and caption are all drawn inside this turn about the centre of the box, so
    // they tilt as one.
    brush.canvas.transformed(box.centre(), -14 * kDegree, {1, 1}, [&] {
        brush.canvas.fill(Path::rounded(seal, 6), kParchment.alpha(0.92));
        brush.canvas.stroke(Path::rounded(seal, 6), color, 3.5);
        brush.canvas.stroke(Path::rounded(seal.inset(4.5), 3), color, 1.2);
        brush.caption(seal.inset(8, 6), {.size = seal.h, .color = color.darker(0.1), .edge = 0});
    });
}

}  // namespace

// "left" and "right" are listed only for the two styles whose drawers call alignmentOf.
Styles letteringStyles() {
    return {
        {"text", drawText, "left right", 24, {0.3, 0.05}},
        {"title", drawTitle, "left right", 40, {0.45, 0.15}},
        {"numeral", drawNumeral, "", 24, {0.16, 0}},
        {"headline", drawHeadline, "", 72, {1.2, 0.7}},
        {"badge", drawBadge, "radius rim icon tint", 20, {1, 0.3}},
        {"ribbon", drawRibbon, "", 32, {4, 0.75}},
        {"stamp", drawStamp},
    };
}

}  // namespace sandbox::packs
