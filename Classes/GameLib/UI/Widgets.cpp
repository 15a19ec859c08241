#include "Widgets.h"

#include <fmt/core.h>

namespace vaskor {
namespace {

constexpr float kCaptionMargin = 5;

/// A switched-off button keeps its picture, darker.
constexpr Color kSwitchedOffTint{110, 110, 110, 255};

}  // namespace

Ref<Node> switchedOffFace(std::string_view name) {
    auto face = picture(name);
    face->setColor(kSwitchedOffTint);
    return face;
}

Ref<Label> label(std::string text, float size, Color color) {
    return label(std::move(text), size, TextBox{}, color);
}

Ref<Label> label(std::string text, float size, const TextBox& box, Color color) {
    auto made = make<Label>(std::move(text), size, box);
    made->setColor(color);
    return made;
}

Ref<GLLabelShadow> shadowLabel(std::string text, float size, Color color, Point anchor) {
    return GLLabelShadow::create(color, std::move(text), size, anchor);
}

Ref<GLLabelShadow> shadowLabel(std::string text, float size, const TextBox& box, Color color, Point anchor) {
    return GLLabelShadow::create(color, std::move(text), size, box, anchor);
}

Ref<GLLabelTTF> outlinedLabel(std::string text, float size, Color color, Color outline) {
    auto made = GLLabelTTF::create(std::move(text), size);
    made->setInsideColor(color);
    made->setOutSideColor(outline);
    return made;
}

Ref<BitmapLabel> bitmapLabel(std::string text, std::string_view fontFile) {
    return make<BitmapLabel>(std::move(text), fontFile);
}

std::string levelText(std::int64_t level) {
    return fmt::format("Lv{}", level);
}

Ref<BitmapLabel> levelFontLabel(std::int64_t level) {
    return bitmapLabel(levelText(level), "levelfont.fnt");
}

Ref<MenuItem> button(const ButtonArt& art, Handler handler) {
    return button(art.normal, art.pressed, art.disabled, std::move(handler));
}

Ref<MenuItem> button(const Face& normal, Handler handler) {
    return button(normal, nullptr, nullptr, std::move(handler));
}

Ref<MenuItem> button(const Face& normal, const Face& pressed, Handler handler) {
    return button(normal, pressed, nullptr, std::move(handler));
}

Ref<MenuItem> button(const Face& normal, const Face& pressed, const Face& disabled, Handler handler) {
    return MenuItem::create(normal.node(), pressed.node(), std::move(handler), disabled.node());
}

Ref<MenuItem> captionButton(const ButtonArt& art, std::string caption, Handler handler, float size) {
    auto item = button(art, std::move(handler));
    const auto text = shadowLabel(std::move(caption), size, kWhite, kLowerLeft);
    item->add(text, Point{(item->width() - text->width()) / 2, kCaptionMargin}, 1);
    return item;
}

Ref<Menu> addMenu(Node& parent, int z) {
    return parent.add(make<Menu>(), {.z = z});
}

Ref<GLModeLayer> addModal(Node& parent, int z, int tag, Color fill) {
    return parent.add(make<GLModeLayer>(fill), {.z = z, .tag = tag});
}

Action blinking(float fadeInSeconds, float fadeOutSeconds) {
    return act::forever(act::sequence({act::fadeIn(fadeInSeconds), act::fadeOut(fadeOutSeconds)}));
}

Action pulsing(float scale, float seconds) {
    return act::forever(act::sequence({act::scaleTo(seconds, scale), act::scaleTo(seconds, 1)}));
}

}  // namespace vaskor
