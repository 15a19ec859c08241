// The modal layer: it dims the screen, claims every touch before any menu sees it, even while it is hidden,
// and hands the touches to one menu of its own. Of several modal layers the last to enter the scene wins.
#pragma once

#include "Common.h"

namespace vaskor {

class GLModeLayer : public ColorLayer {
public:
    static constexpr Color kDim{0, 0, 0, 128};

    /// `make<GLModeLayer>(kTransparent)` blocks without dimming.
    explicit GLModeLayer(Color fill = kDim);

    /// Names the menu whose buttons still work; null for none. The layer does not keep it alive.
    void setSubMenu(const Ref<Menu>& menu) { subMenu_ = menu; }
    /// Adds a new menu at the layer's origin and makes it the sub-menu.
    Ref<Menu> addSubMenu(int z = 0);
    Ref<Menu> subMenu() const { return subMenu_.lock(); }

    /// From now on a touch that the sub-menu declines removes the layer.
    void IsClearMySelf() { clearMySelf_ = true; }
    /// While off, touches pass through. Entering the scene switches it on.
    void setTouchEnable(bool enable) { touchEnable_ = enable; }
    bool touchEnabled() const { return touchEnable_; }

    /// Adds the loading indicator, which shows only once the wait has lasted 0.615 s.
    void AddLoading();

    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    /// The menu that claimed this touch, if any.
    Ref<Menu> claimantOf(const Touch& touch) const;

    WeakRef<Menu> subMenu_;
    /// The menu that took a touch and that finger: a second finger must not cut the menu off from the first.
    WeakRef<Menu> claimant_;
    std::optional<int> claimedFinger_;
    bool touchEnable_ = true;
    bool clearMySelf_ = false;
};

}  // namespace vaskor
