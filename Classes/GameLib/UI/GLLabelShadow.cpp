/*
 * Draws a text as two labels, the coloured one in front of its shadow, and passes changes of text,
 * anchor and opacity on to both. The labels are created together and released together on leaving
 * the scene, so a check of one pointer covers both.
 */
#include "GLLabelShadow.h"

#include "LabelCopy.h"

namespace vaskor {
namespace {

// The text moves 2 left and 2 up while the shadow stays at the origin, so the shadow shows at the
// lower right.
constexpr Point kTextAt{-2, 2};
constexpr int kShadowZ = 3;
constexpr int kTextZ = 4;

}  // namespace

Ref<GLLabelShadow> GLLabelShadow::create(Color color, std::string text, float size, Point anchor) {
    return create(color, std::move(text), size, TextBox{}, anchor);
}

Ref<GLLabelShadow> GLLabelShadow::create(Color color, std::string text, float size, const TextBox& box,
                                         Point anchor) {
    auto label = make<GLLabelShadow>();
    label->addLabels(color, kBlack, std::move(text), size, box);
    label->setAnchorPoint(anchor);
    label->setSize(label->shadow_->size());
    return label;
}

Ref<GLLabelShadow> GLLabelShadow::create(Color color, Color shadowColor, std::string text, float size) {
    auto label = make<GLLabelShadow>();
    label->addLabels(color, shadowColor, std::move(text), size, TextBox{});
    label->setAnchorPoint(kLowerLeft);
    return label;
}

void GLLabelShadow::addLabels(Color color, Color shadowColor, std::string text, float size,
                              const TextBox& box) {
    // The shadow takes its text first, because the next label moves the string away.
    shadow_ = add(make<LabelCopy>(text, size, box), {.z = kShadowZ});
    shadow_->setColor(shadowColor);
    text_ = add(make<Label>(std::move(text), size, box), kTextAt, kTextZ);
    setColor(color);
}

void GLLabelShadow::SetText(const std::string& text) {
    // Null after `onExit`, when there is no label left to change.
    if (!text_) return;
    shadow_->setText(text);
    text_->setText(text);
}

std::string GLLabelShadow::getText() const {
    return shadow_ ? shadow_->text() : std::string();
}

void GLLabelShadow::setAnchorPoint(Point anchor) {
    if (!text_) return;
    shadow_->setAnchor(anchor);
    text_->setAnchor(anchor);
}

void GLLabelShadow::setColor(Color color) {
    Node::setColor(color);
    // Only the front label is recoloured; the shadow keeps the colour from `addLabels`.
    if (text_) text_->setColor(color);
}

void GLLabelShadow::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (!text_) return;
    shadow_->setOpacity(opacity);
    text_->setOpacity(opacity);
}

void GLLabelShadow::onExit() {
    Node::onExit();
    removeAllChildren();
    // These references would keep the removed labels alive, and clearing them is what turns later
    // calls into no-ops.
    shadow_ = nullptr;
    text_ = nullptr;
}

}  // namespace vaskor
