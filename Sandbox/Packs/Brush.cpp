/*
 * Builds the shared looks out of a few canvas calls, painting from back to front: shadow or rim
 * first, then the body, then gloss or lettering on top. The methods keep no state of their own and
 * change only the canvas they refer to. Sizes follow from the box that is passed in, so one look
 * serves small and large pictures alike.
 */
#include "Brush.h"

namespace sandbox::packs {

Outline roundedBy(double radius) {
    return [radius](Box box) { return Path::rounded(box, radius); };
}

void Brush::letter(const std::string& text, Box within, const Lettering& look) const {
    if (text.empty()) return;
    const Size extent = studio.typeface.measure(text);
    // The typeface measures in font sizes, so dividing the box by the extent gives the largest
    // size that fits. A text 4 wide with edge 0.09 in a box 100 wide gets at most 100 / 4.09,
    // about 24.4.
    const double size =
        std::min({look.size, within.w / (extent.w + look.edge), within.h / (extent.h - 0.15)});
    const double width = extent.w * size;
    // Align shares out the free width: a text 60 wide in a box 100 wide has its centre at 30, 50
    // or 70 for 0, 0.5 and 1.
    const Point centre{within.x + width / 2 + (within.w - width) * look.align, within.centre().y};
    const Path path = studio.typeface.outline(text, look.align).placed(centre, size, size);

    const Color color = look.color;
    const double weight = size * (look.gilded ? 0.045 : 0.02);
    if (look.edge > 0 && std::max({color.r, color.g, color.b}) > 0.5) {
        // A stroke lies half inside its outline, hence the doubling. At size 24 and edge 0.09,
        // without gilding, this is 0.48 + 4.32 = 4.8, of which 2.16 stays visible on each side
        // once the lettering covers the middle.
        const double edge = weight + std::max(2.4, 2 * look.edge * size);
        canvas.stroke(path.moved(0, size * 0.05), kBlack.alpha(0.45), edge);
        canvas.stroke(path, color.darker(0.9), edge);
    }
    const Paint paint = look.gilded
                            ? Paint::down(Box::around(centre, width, (extent.h - 0.3) * size),
                                          {color.lighter(0.85), color.lighter(0.3), color.darker(0.08)})
                            : Paint(color);
    canvas.stroke(path, paint, weight);
    canvas.fill(path, paint);
}

void Brush::caption(Box within, Lettering look) const {
    look.size = fontOr(look.size);
    look.color = layer.findColor("ink").value_or(look.color);
    letter(layer.caption, within, look);
}

void Brush::icon(Box within) const {
    if (layer.word("icon").empty()) return;
    studio.shapes.draw(canvas, layer.word("icon"), within, {layer.findColor("tint")});
}

void Brush::rim(const Outline& outline, Box within, Color metal) const {
    canvas.fill(outline(within), kInk);
    canvas.fill(outline(within.inset(1.3)), Paint::metal(within, metal));
}

void Brush::plate(const Outline& outline, Box within, Color body, Color metal) const {
    canvas.fill(outline(within.inset(1).moved(0, 1)), kBlack.alpha(0.4));
    within = within.inset(2).moved(0, -1);
    rim(outline, within, metal);
    // The visible rim grows with the plate but stays between 2.5 and 6: a short side of 40 gives
    // 3, one of 100 gives 6.
    const Box face = within.inset(std::clamp(within.shortSide() * 0.075, 2.5, 6.0));
    canvas.fill(outline(face), Paint::lit(face, body));
    canvas.clipped(outline(face), [&] {
        const Box gloss = face.part(0, 0, 1, 0.48).inset(2);
        canvas.fill(Path::rounded(gloss, 8), Paint::down(gloss, {kWhite.alpha(0.22), kWhite.alpha(0.02)}));
    });
    canvas.stroke(outline(face), body.darker(0.7), 1.2);
}

void Brush::well(const Outline& outline, Box within, Color floor) const {
    const Path path = outline(within.inset(1));
    canvas.fill(path, Paint::down(within, {floor.darker(0.2), floor}));
    // The blur spreads to both sides of the outline; the clip keeps only the inner half, which
    // reads as a shadow cast into the field.
    canvas.clipped(path, [&] { canvas.blur(path.moved(0, 1), kInk.alpha(0.55), 4); });
    canvas.stroke(path, Paint::down(within, {kInk.alpha(0.8), kGold.alpha(0.55)}), 1.3);
}

void Brush::glow(Box within, Color color) const {
    canvas.fill(Path::ellipse(within), Paint::outward(within, {color.lighter(0.6), color.alpha(color.a * 0.6),
                                                               color.alpha(color.a * 0.2), color.alpha(0)}));
}

void Brush::rays(Box within, Color color, int count) const {
    Path beams;
    for (int i = 0; i < count; ++i) {
        const double from = kTurn * i / count;
        // Each beam takes half of its share of the turn and leaves the other half open: 12 rays
        // are 15 degrees wide with gaps of 15 degrees.
        beams.add(Path::wedge(within.centre(), std::max(within.w, within.h) / 2, from, from + kPi / count));
    }
    canvas.fill(beams,
                Paint::outward(within, {color.lighter(0.5), color.alpha(color.a * 0.55), color.alpha(0)}));
}

// The radius must be above zero, since both loops advance by it.
void Brush::waves(Box within, Color color, double radius) const {
    bool shifted = false;
    double y = within.y;
    while (y < within.bottom() + radius) {
        Path row;
        double x = within.x + (shifted ? radius : 0);
        while (x < within.right() + radius) {
            for (const double r : {radius, radius * 0.66, radius * 0.33}) {
                row.move({x - r, y}).curve({x - r, y - 1.3 * r}, {x + r, y - 1.3 * r}, {x + r, y});
            }
            x += 2 * radius;
        }
        canvas.stroke(row, color, 1.4);
        y += radius;
        shifted = !shifted;
    }
}

void Brush::corners(Box within, double side, Color metal) const {
    for (const Size mirror : {Size{1, 1}, Size{-1, 1}, Size{1, -1}, Size{-1, -1}}) {
        // The scrollwork is drawn at the top left each time, and mirroring about the centre
        // carries it to the other corners.
        canvas.transformed(within.centre(), 0, mirror, [&] {
            studio.shapes.draw(canvas, "corner", {within.x, within.y, side, side}, {metal});
        });
    }
}

}  // namespace sandbox::packs
