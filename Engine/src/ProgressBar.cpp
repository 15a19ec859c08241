/*
 * Draws a picture cut down to a percentage of its width or height, with the fill direction
 * deciding which edge stays put. Without a frame the bar has no picture name and draws nothing.
 */
#include "engine/ProgressBar.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace engine {

ProgressBar::ProgressBar(Ref<const Frame> frame, Fill fill) : frame_(std::move(frame)), fill_(fill) {
    Node::setAnchor(kCentred);
    if (frame_) Node::setSize(frame_->sourceSize);
}

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison too and ends up as 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

std::string_view ProgressBar::shownPicture() const {
    return frame_ ? std::string_view(frame_->name) : std::string_view();
}

void ProgressBar::draw(Canvas& canvas, const Transform& toScreen) {
    if (!frame_) return;
    const Size whole = frame_->sourceSize;
    Rect part{Point{}, whole};
    const bool horizontal = fill_ == Fill::Rightward || fill_ == Fill::Leftward;
    (horizontal ? part.size.width : part.size.height) *= percent_ / 100;
    if (fill_ == Fill::Leftward || fill_ == Fill::Downward) {
        // Keeps the far edge fixed: 25 % of a 200 wide picture filled leftward is 50 wide and
        // starts at 150. The uncut dimension gets origin 0.
        part.origin = {whole.width - part.size.width, whole.height - part.size.height};
    }
    canvas.drawFramePart(*frame_, part, toScreen, color());
}

// May exceed 100, as 30 of 20 gives 150; setPercent() does the capping. A limit of zero or less
// gives 0 instead of a division by zero.
float percentOf(double value, double limit) {
    return limit > 0 ? static_cast<float>(value * 100 / limit) : 0;
}

}  // namespace engine
