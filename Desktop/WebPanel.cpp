/*
 * Fills the given area with a sheet, a title and the page's address, and makes the whole area
 * clickable.
 */
#include "WebPanel.h"

namespace desktop {

using namespace engine;

namespace {

// From the panel's centre.
constexpr Point kTitleOffset{0, 80};
constexpr float kMargin = 24;

}  // namespace

WebPanel::WebPanel(const Rect& area, Opener open) : Panel(area, Rank::InTheGame) {
    // Starts at zero because the panel itself already sits at the area's origin.
    const Rect whole({}, area.size);
    addBox(whole, kPaper);
    addText("网页", whole.centre() + kTitleOffset, 32, kInk);
    address_ = addAddress(whole, whole.centre(), area.size.width - 2 * kMargin, std::move(open));
}

}  // namespace desktop
