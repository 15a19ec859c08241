/*
 * Shows a number through a bitmap label and leaves the stepping to its base class, which calls
 * back with each value to display.
 */
#include "GLBMFont.h"

#include <fmt/core.h>

namespace vaskor {
namespace {

constexpr int kLabelZ = 4;

}  // namespace

Ref<GLBMFont> GLBMFont::create(int value, std::string_view fontFile, int maximum) {
    auto number = make<GLBMFont>();
    // Set before the first `showNumber`, which formats the text with it.
    number->maximum_ = maximum;
    number->label_ = number->add(make<BitmapLabel>("", fontFile), {.z = kLabelZ, .anchor = kLowerLeft});
    number->showNumber(value);
    number->setSize(number->label_->size());
    return number;
}

void GLBMFont::setString(int value) {
    // `shown_` follows every step, so a new count continues from the number on screen.
    count(shown_, value);
}

void GLBMFont::setString(int value, int maximum) {
    maximum_ = maximum;
    setString(value);
}

void GLBMFont::showNumber(int value) {
    shown_ = value;
    label_->setText(maximum_ == kNoMaximum ? std::to_string(value) : fmt::format("{}/{}", value, maximum_));
}

}  // namespace vaskor
