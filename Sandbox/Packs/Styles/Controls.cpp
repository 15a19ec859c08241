// Things that are pressed or that show a quantity.

#include "Styles.h"

namespace sandbox::packs {
namespace {

Color metalOf(const Brush& brush) {
    return brush.layer.findColor("rim").value_or(kGold);
}

void drawButton(const Brush& brush) {
    const Box box = brush.box;
    // Without "pill" or a given radius, the corners take a quarter of the height up to 12: a
    // height of 40 gives 10, and 60 gives 12.
    const double radius =
        brush.layer.has("pill") ? box.h : brush.layer.number("radius", std::min(12.0, box.h / 4));
    brush.plate(roundedBy(radius), box, brush.layer.color(kRed), metalOf(brush));

    // Margins shrink with small buttons and stop growing on large ones. A button of 200 x 48 gets
    // 12 at the sides and 6 above and below, which leaves 176 x 36.
    Box room = box.inset(std::min(12.0, box.w / 10), std::min(7.0, box.h / 8)).moved(0, -1);
    if (brush.layer.caption.empty()) return brush.icon(room.square());
    if (brush.layer.has("icon")) {
        brush.icon(Box{room.x, room.y, room.h, room.h}.inset(room.h * 0.1));
        // The icon has taken a square as wide as the room is high, and the caption gets the rest:
        // 176 x 36 leaves 140. The new box is worked out in full from the old room before it
        // replaces it.
        room = {room.x + room.h, room.y, room.w - room.h, room.h};
    }
    brush.caption(room, {.size = std::min(34.0, box.h * 0.48), .color = kParchment, .gilded = true});
}

/// An icon with the caption across its foot; alone, either fills the face.
void drawFace(const Brush& brush) {
    const Box box = brush.box;
    // Lettering is sized by the short side, so that a long face does not get larger letters than a
    // square one.
    const double side = box.shortSide();
    const Lettering look{.size = side * 0.26, .color = kGold, .edge = 0.13, .gilded = true};
    if (brush.layer.caption.empty()) return brush.icon(box.square(0.62).moved(0, -1));
    if (!brush.layer.has("icon")) {
        return brush.caption(box.inset(side * 0.14),
                             {.size = side * 0.48, .color = kParchment, .gilded = true});
    }
    // Raised by 9% of the short side to make way for the caption, which starts at 65% of the
    // height and is drawn second so that it lies on top.
    brush.icon(box.square(0.6).moved(0, -side * 0.09));
    brush.caption(box.part(0.03, 0.65, 0.94, 0.32), look);
}

void drawDisc(const Brush& brush) {
    brush.plate(Path::ellipse, brush.box, brush.layer.color(kRed), metalOf(brush));
    drawFace(brush);
}

void drawKey(const Brush& brush) {
    // Measured once from the whole key and captured by value, so the outline has the same cut
    // whatever box it is asked for. A short side of 60 gives 10.2.
    const double cut = brush.box.shortSide() * 0.17;
    brush.plate([cut](Box box) { return Path::chamfered(box, cut); }, brush.box, brush.layer.color(kRed),
                metalOf(brush));
    drawFace(brush);
}

void drawTab(const Brush& brush) {
    // The lower rim falls outside the box, so that the tab stands on whatever is below it.
    const Box box = brush.box;
    // The plate is 18 taller than the clip and its corners have a radius of 14, so the lower
    // corners are cut off too and the tab ends in a straight edge.
    brush.canvas.clipped(Path::rounded(box), [&] {
        brush.plate(roundedBy(14), {box.x, box.y, box.w, box.h + 18}, brush.layer.color(kWood),
                    metalOf(brush));
    });
    brush.caption(box.inset(10, 4).moved(0, 3), {.size = box.h * 0.48, .color = kParchment, .gilded = true});
}

void drawTile(const Brush& brush) {
    const Box box = brush.box, face = box.inset(9);
    const Color body = brush.layer.color(kRed);
    brush.plate(roundedBy(16), box, body.darker(0.15), metalOf(brush));
    // Above 2 : 1 the emblem stands beside the caption, otherwise over it. A tile of 300 x 100 has
    // a face of 282 x 82; its emblem is 74 wide and ends at 97, and the band takes the 194 from
    // there to the right of the face.
    const bool wide = box.w > 2 * box.h;
    const Box emblem =
        wide ? Box{face.x + 10, face.y, face.h, face.h}.inset(4) : face.part(0, 0.04, 1, 0.66).square();
    const Box band = wide ? Box{emblem.right(), face.y, face.right() - emblem.right(), face.h}
                          : face.part(0, 0.69, 1, 0.29);
    // The glow is larger than the emblem and needs the clip to stay on the face. The dark band
    // comes last in here, so that it dims waves and glow behind the caption; emblem and caption
    // follow outside the clip.
    brush.canvas.clipped(Path::rounded(face, 12), [&] {
        brush.waves(face, kGold.alpha(0.1), 20);
        brush.glow(emblem.square(1.7), kGold.alpha(0.7));
        brush.canvas.fill(Path::rounded(band),
                          Paint::across(band, {kInk.alpha(0), kInk.alpha(0.6), kInk.alpha(0)}));
    });
    brush.corners(box.inset(7).moved(0, -1), std::min(30.0, box.h / 4), metalOf(brush));
    brush.icon(emblem);
    brush.caption(band.inset(14, 0), {.size = wide ? 40.0 : 34.0, .color = kGold, .gilded = true});
}

void drawBar(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kJade);
    brush.canvas.fill(
        Path::rounded(box, brush.layer.number("radius", box.h)),
        Paint::down(box, {color.lighter(0.2), color.lighter(0.5), color, color, color.darker(0.4)}));
}

void drawTrough(const Brush& brush) {
    const Outline outline = roundedBy(brush.layer.number("radius", brush.box.h));
    // The rim is drawn over the full box first, and the trough, 3 smaller on each side, leaves
    // only its edge in sight.
    brush.rim(outline, brush.box, metalOf(brush));
    brush.canvas.fill(outline(brush.box.inset(3)),
                      Paint::down(brush.box, {kBlack, brush.layer.color(kDark)}));
}

/// One half of an oval ring, to be filled from below by a progress bar.
void drawGauge(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kJade);
    // Only the clip tells the halves apart: both paint the same oval, shaded from the centre of
    // the full box, so a left and a right gauge of one size join without a seam.
    brush.canvas.clipped(Path::rounded(box.part(brush.layer.has("left") ? 0 : 0.5, 0, 0.5, 1)), [&] {
        brush.canvas.fill(Path::ellipse(box), Paint::outward(box, {color.darker(0.6), color.darker(0.2),
                                                                   color.lighter(0.25), color.darker(0.3)}));
    });
    // Comes after the fill, since it cuts the hole of the ring out of the painted oval.
    brush.canvas.erase(Path::circle(box.centre(), brush.layer.number("radius", box.h / 4)));
}

}  // namespace

// The last string of an entry names words that its drawer looks up in the layer, such as "pill"
// for the button and "left" for the gauge.
Styles controlStyles() {
    return {
        {"button", drawButton, "icon tint rim radius pill"},
        {"disc", drawDisc, "icon tint rim"},
        {"key", drawKey, "icon tint rim"},
        {"tab", drawTab, "rim"},
        {"tile", drawTile, "icon tint rim"},
        {"bar", drawBar, "radius"},
        {"trough", drawTrough, "rim radius"},
        {"gauge", drawGauge, "left radius"},
    };
}

}  // namespace sandbox::packs
