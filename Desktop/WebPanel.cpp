#include "WebPanel.h"

namespace desktop {

using namespace engine;

namespace {

// From the panel's centre.
constexpr Point kTitleOffset{0, 80};
constexpr Point kHintOffset{0, -80};
constexpr float kMargin = 24;

}  // namespace

WebPanel::WebPanel(const Rect& area, Opener open) : Panel(area, Rank::InTheGame) {
    const Rect whole({}, area.size);
    addBox(whole, kPaper);
    addText("网页", whole.centre() + kTitleOffset, 32, kInk);
    address_ = addText("", whole.centre(), 22, kAccent, area.size.width - 2 * kMargin);
    addText("点击后在浏览器中打开", whole.centre() + kHintOffset, 22, kFaintInk);
    onClick(whole, [this, open = std::move(open)] { open(address()); });
}

}  // namespace desktop
