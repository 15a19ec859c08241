/*
 * Draws a picture frame as a node, either whole with optional mirroring or cut into nine parts
 * that fill the node's size. Both draw() methods put a local transform to the right of toScreen,
 * so it acts on the frame's own coordinates before the node is placed. Without a frame they draw
 * nothing and report an empty picture name.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// One of the three bands of a nine-slice picture along an axis, and where it lands.
struct Band {
    float start;
    float length;
    float scale;
    float shift;
};

// With source 30 and target 100 the corners stay 10 long at scale 1, and the middle 10 units get
// scale 80 / 10 = 8 and shift 10 - 10 * 8 = -70, so 10 lands on 10 and 20 on 90.
std::array<Band, 3> bandsOf(float source, float target) {
    const float corner = std::floor(source / 3);
    // The corners give way only when the target is too small for both.
    const float shownCorner = std::min(corner, target / 2);
    const auto band = [](float start, float length, float shownStart, float shownLength) {
        // A source under 3 has corners of length zero, which must not be divided by.
        const float scale = length > 0 ? shownLength / length : 0;
        return Band{start, length, scale, shownStart - start * scale};
    };
    return {band(0, corner, 0, shownCorner),
            band(corner, source - 2 * corner, shownCorner, target - 2 * shownCorner),
            band(source - corner, corner, target - shownCorner, shownCorner)};
}

}  // namespace

Sprite::Sprite(Ref<const Frame> frame) : frame_(std::move(frame)) {
    Node::setAnchor(kCentred);
    if (frame_) Node::setSize(frame_->sourceSize);
}

void Sprite::setFrame(Ref<const Frame> frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->sourceSize : Size{});
}

std::string_view Sprite::shownPicture() const {
    return frame_ ? std::string_view(frame_->name) : std::string_view();
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) {
    if (!frame_) return;
    // Negating an axis alone would throw the picture across the origin, so it is moved back by its
    // size: at width 40, x = 10 lands on 30.
    const Transform mirror{.a = flipX_ ? -1.f : 1.f,
                           .d = flipY_ ? -1.f : 1.f,
                           .tx = flipX_ ? frame_->sourceSize.width : 0,
                           .ty = flipY_ ? frame_->sourceSize.height : 0};
    canvas.drawFrame(*frame_, toScreen * mirror, color(), blend_);
}

NineSlice::NineSlice(Ref<const Frame> frame, Size size) : frame_(std::move(frame)) {
    Node::setAnchor(kCentred);
    Node::setSize(size);
}

std::string_view NineSlice::shownPicture() const {
    return frame_ ? std::string_view(frame_->name) : std::string_view();
}

void NineSlice::draw(Canvas& canvas, const Transform& toScreen) {
    if (!frame_) return;
    for (const Band& row : bandsOf(frame_->sourceSize.height, height())) {
        for (const Band& column : bandsOf(frame_->sourceSize.width, width())) {
            const Transform stretch{.a = column.scale, .d = row.scale, .tx = column.shift, .ty = row.shift};
            canvas.drawFramePart(*frame_, {column.start, row.start, column.length, row.length},
                                 toScreen * stretch, color());
        }
    }
}

}  // namespace engine
