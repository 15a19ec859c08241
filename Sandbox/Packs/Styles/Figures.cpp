// Cards and the heroes on them.

#include "Styles.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

// A card leaves a margin for the badges that overhang it; both are fractions of the whole picture.
Box cardBody(Box box) {
    return box.part(0.055, 0.015, 0.89, 0.93);
}

Box cardWindow(Box box) {
    return cardBody(box).inset(box.w * 0.045);
}

void drawCard(const Brush& brush) {
    const Box body = cardBody(brush.box), window = cardWindow(brush.box);
    const Color color = brush.layer.color(kWood);
    brush.canvas.blur(Path::rounded(body.inset(2).moved(0, 3), 12), kBlack.alpha(0.7), 7);
    brush.rim(roundedBy(12), body, kGold);
    brush.canvas.fill(Path::rounded(body.inset(3), 10), Paint::lit(body, color));
    brush.canvas.clipped(Path::rounded(window, 6), [&] {
        brush.canvas.fill(Path::rounded(window),
                          Paint::outward(body.square(1.4), {color.darker(0.3), color.darker(0.8)}));
        brush.waves(window, color.alpha(0.25), 18);
    });
    brush.canvas.stroke(Path::rounded(window, 6), color.darker(0.8), 1.5);
    brush.corners(body, body.w * 0.2, kGold);
    brush.icon(window.square(0.5));
    brush.caption(window.inset(14), {.size = window.w * 0.5, .color = color.lighter(0.35), .gilded = true});
}

/// The figure before a sky in its element's colour.
void drawSitter(const Brush& brush, Box window, Box figure) {
    const Color color = brush.layer.color(kRed);
    brush.canvas.fill(Path::rounded(window),
                      Paint::down(window, {color.darker(0.35), color.lighter(0.3), color.darker(0.2)}));
    const Box light = Box::around(figure.at(0.5, 0.42), window.w * 1.7, window.w * 1.7);
    brush.rays(light, color.lighter(0.7).alpha(0.55), 12);
    brush.glow(light.square(0.7), color.lighter(0.6));
    brush.icon(figure);
}

void drawNameGlyph(const Brush& brush, Box seal) {
    if (brush.layer.caption.empty()) return;
    brush.rim(Path::ellipse, seal, kGold);
    brush.canvas.fill(Path::ellipse(seal.inset(2.5)), Paint::lit(seal, brush.layer.color(kRed).darker(0.35)));
    brush.letter(firstCharacter(brush.layer.caption), seal.inset(seal.w * 0.15), {.size = seal.w, .edge = 0});
}

/// Lies over a `card` of the same size; the game writes the name and the stars on its dark foot.
void drawPortrait(const Brush& brush) {
    const Box window = cardWindow(brush.box), foot = window.part(0, 0.7, 1, 0.3);
    brush.canvas.clipped(Path::rounded(window, 6), [&] {
        drawSitter(brush, window, Box::around(window.at(0.5, 0.46), window.w * 1.1, window.w * 1.1));
        brush.canvas.fill(Path::rounded(foot),
                          Paint::down(foot, {kInk.alpha(0), kInk.alpha(0.8), kInk, kInk}));
    });
    brush.canvas.stroke(Path::rounded(window, 6), kInk, 1.5);
    brush.corners(cardBody(brush.box), cardBody(brush.box).w * 0.2, kGold);
    drawNameGlyph(brush, {window.x - 3, window.y - 3, window.w * 0.23, window.w * 0.23});
}

/// Head and shoulders, inside the border of an icon frame of the same size.
void drawBust(const Brush& brush) {
    const Box window = brush.box.inset(brush.box.w * 0.07);
    brush.canvas.clipped(Path::rounded(window, 5),
                         [&] { drawSitter(brush, window, window.square(1.3).moved(0, window.h * 0.07)); });
    brush.canvas.stroke(Path::rounded(window, 5), kInk, 1);
    drawNameGlyph(brush, window.part(0.68, 0.68, 0.34, 0.34));
}

}  // namespace

Styles figureStyles() {
    return {
        {"card", drawCard, "icon tint"},
        {"portrait", drawPortrait, "icon tint"},
        {"bust", drawBust, "icon tint"},
    };
}

}  // namespace sandbox::packs
