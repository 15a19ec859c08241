/*
 * Builds a full-screen page with the forum's address, which a click opens, and a button that calls
 * `back`.
 */
#include "ForumPanel.h"

namespace desktop {

using namespace engine;

namespace {

constexpr Rect kScreen{{}, kDesignSize};
constexpr Rect kSheet{70, 300, 500, 380};
// The address and the hint below it.
constexpr Rect kAddressArea{70, 400, 500, 200};
constexpr Point kAddressAt{320, 530};
// Ends at y 394, just below the address area's start at 400; in an overlap the address, added
// first, would win.
constexpr Rect kBackButton{217.5, 326, 205, 68};
constexpr float kTextWidth = 460;

}  // namespace

ForumPanel::ForumPanel(const std::string& url, Opener open, std::function<void()> back)
    : Panel(kScreen, Rank::OverTheGame) {
    addPage(kSheet, "游戏论坛");
    addAddress(kAddressArea, kAddressAt, kTextWidth, std::move(open))->setText(url);
    addButton("返回游戏", kBackButton, kAccent, std::move(back));
}

}  // namespace desktop
