/*
 * Draws an entry by finding the style of each layer, working out the layer's box and letting the
 * style draw inside a canvas group that carries the layer's state, turn and scale. The first layer
 * sets the size of the canvas, and its group encloses all the others. Positions of layers count y
 * upwards and are turned into the canvas's downward y on the way.
 */
#include "Painter.h"

#include <cmath>

#include "Styles/Styles.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

// The leading blank separates these from the style's own options, to which they are appended.
constexpr const char* kCommonOptions =
    " color ink font seed opacity rotate flip scale pressed lit dim disabled";

const Style& styleOf(const Layer& layer) {
    // Built on the first call and kept until the program ends, so the references returned stay
    // valid. If two styles share a name, the earlier one stays, as `emplace` does not replace.
    static const std::map<std::string, Style> styles = [] {
        std::map<std::string, Style> all;
        for (const Styles& family : {controlStyles(), panelStyles(), letteringStyles(), ornamentStyles(),
                                     figureStyles(), sceneryStyles(), effectStyles()}) {
            for (const Style& style : family) all.emplace(style.name, style);
        }
        return all;
    }();
    const auto found = styles.find(layer.style);
    if (found == styles.end()) fail("unknown style '{}'", layer.style);
    return found->second;
}

double fontOf(const Layer& layer) {
    return layer.number("font", styleOf(layer).font);
}

/// The size that the layer states or that its caption needs.
std::optional<Size> sizeOf(const Layer& layer, const Studio& studio) {
    const Style& style = styleOf(layer);
    // A font above 0 marks a style whose size can follow from its caption. For the others a
    // missing size stays missing, and the caller decides what that means.
    if (layer.size || style.font <= 0) return layer.size;
    const Size text = studio.typeface.measure(layer.caption);
    // The measured text and the margins are in units of the font size: a text 3 wide with a margin
    // of 1 needs 80 pixels at font 20.
    return Size{std::ceil((text.w + style.margin.w) * fontOf(layer)),
                std::ceil((text.h + style.margin.h) * fontOf(layer))};
}

Box boxOf(const Layer& layer, Box picture, const Studio& studio) {
    // A layer without any size of its own covers the whole picture.
    const Size size = sizeOf(layer, studio).value_or(Size{picture.w, picture.h});
    if (!layer.at) return Box::around(picture.centre(), size.w, size.h);
    // In a picture 100 high, a y of 30 from the bottom becomes 70 from the top.
    Box box = Box::around({layer.at->x, picture.h - layer.at->y}, size.w, size.h);
    // Aligned lettering is placed by the edge that it keeps to.
    if (styleOf(layer).font > 0 && layer.has("left")) box.x += size.w / 2;
    // The box starts out centred on the point. With x at 50 and a width of 40 it begins at 30;
    // `left` moves it to begin at 50, `right` to begin at 10 and so end at 50.
    if (styleOf(layer).font > 0 && layer.has("right")) box.x -= size.w / 2;
    return box;
}

Finish finishOf(const Layer& layer) {
    Finish finish{.opacity = layer.number("opacity", 1), .grey = layer.has("disabled")};
    // There is one wash, so the order of these tests ranks the states: `lit` replaces `dim`, which
    // replaces `pressed` and `disabled`.
    if (layer.has("pressed") || layer.has("disabled")) finish.wash = kInk.alpha(0.25);
    if (layer.has("dim")) finish.wash = kInk.alpha(0.5);
    if (layer.has("lit")) finish.wash = kGold.lighter(0.4).alpha(0.28);
    return finish;
}

/// Draws in the state, and with the turn and scale, that the layer asks for.
void treated(Canvas& canvas, const Layer& layer, Box box, const Canvas::Drawing& drawing) {
    constexpr double kPressedScale = 0.95;
    const double scale = layer.number("scale", 1) * (layer.has("pressed") ? kPressedScale : 1);
    // Mirroring is left to `flip`, which negates the horizontal scale below, so a negative scale
    // is refused along with zero.
    if (scale <= 0) fail("scale= must be above 0");
    canvas.grouped(finishOf(layer), [&] {
        canvas.transformed(box.centre(), layer.number("rotate", 0) * kDegree,
                           {layer.has("flip") ? -scale : scale, scale}, drawing);
    });
}

}  // namespace

Canvas paint(const Entry& entry, const Studio& studio) {
    const Layer& base = entry.layers.front();
    const auto size = sizeOf(base, studio);
    if (!size) fail("the style '{}' needs a size", base.style);
    Canvas canvas(static_cast<int>(size->w), static_cast<int>(size->h));

    const auto draw = [&](const Layer& layer, Box box) {
        const Style& style = styleOf(layer);
        // Checked before the style draws, so that a misspelt option fails instead of being
        // ignored.
        layer.allowOnly(style.options + kCommonOptions);
        style.draw({canvas, box, layer, entry, studio, fontOf(layer)});
    };
    // What the first layer asks for holds for the whole picture.
    treated(canvas, base, canvas.box(), [&] {
        draw(base, canvas.box());
        for (auto layer = entry.layers.begin() + 1; layer != entry.layers.end(); ++layer) {
            const Box box = boxOf(*layer, canvas.box(), studio);
            treated(canvas, *layer, box, [&] { draw(*layer, box); });
        }
    });
    return canvas;
}

}  // namespace sandbox::packs
