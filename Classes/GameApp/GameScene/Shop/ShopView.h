// What the shop hub and the screens behind its buttons share: the frame, the advertisement banner, and the
// ways to the recharge screen and back to the shop hub.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class ShopView : public GlobalView {
public:
    // Opens the recharge screen, which returns to the shop hub.
    void showCreditList();
    // Back to the shop hub.
    void returnSel();

protected:
    // Also loads the shop's sheet.
    void addFrame(const NavButton& left = {});
    NavButton backToShopHub() { return backButton({this, &ShopView::returnSel}); }
    // A random advertisement that leads to the recharge screen; nothing when none suits the player.
    void addBanner(Point at);
};

}  // namespace vaskor
