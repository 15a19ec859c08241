/*
 * Builds an outlined text from a main label and four copies behind it, and keeps their text and
 * opacity in step. Inner and outline colours are set separately.
 */
#include "GLLabelTTF.h"

#include "LabelCopy.h"

namespace vaskor {
namespace {

constexpr float kDefaultOffset = 2;
// Scaled by the offset: with 2 the copies sit at (-2, 0), (2, 0), (0, 2) and (0, -2).
constexpr std::array<Point, 4> kOutlineDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

}  // namespace

Ref<GLLabelTTF> GLLabelTTF::create(std::string text, float size) {
    auto label = make<GLLabelTTF>();
    for (auto& copy : label->outline_) {
        copy = label->add(make<LabelCopy>(text, size), {.z = -1, .anchor = kLowerLeft});
    }
    label->main_ = label->add(make<Label>(std::move(text), size), {.anchor = kLowerLeft});
    label->setSize(label->main_->size());
    label->setAnchor(kCentred);
    label->setOutSideColor(kBlack);
    label->setOffset(kDefaultOffset);
    return label;
}

void GLLabelTTF::setString(const std::string& text) {
    main_->setText(text);
    for (const auto& copy : outline_) copy->setText(text);
    // Keeps the centre anchor on the middle of the new text.
    setSize(main_->size());
}

void GLLabelTTF::setInsideColor(Color color) {
    // The call must name `Node`: a plain `setColor` would reach the override, which calls this
    // method again without end.
    Node::setColor(color);
    main_->setColor(color);
}

void GLLabelTTF::setOutSideColor(Color color) {
    for (const auto& copy : outline_) copy->setColor(color);
}

void GLLabelTTF::setOffset(float offset) {
    for (std::size_t i = 0; i < outline_.size(); ++i)
        outline_[i]->setPosition(kOutlineDirections[i] * offset);
}

void GLLabelTTF::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    main_->setOpacity(opacity);
    for (const auto& copy : outline_) copy->setOpacity(opacity);
}

}  // namespace vaskor
