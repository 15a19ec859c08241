// The hub's bottom bar: its frame, the five tabs and the badge of the social tab.
#pragma once

#include "Common.h"

namespace vaskor {

class GaugeButton;

class BottomBar {
public:
    // Builds the bar on the hub. Each tab is tagged with its view id.
    BottomBar(Node& hub, const Handler& onTab);

    // Of the news that the badge stands for, only a friend request shows at once.
    void setVisible(bool visible);
    void setEnabled(bool enabled) { belowMenu->setEnabled(enabled); }
    // Whether the player may leave the current screen by a tab.
    bool usable() const { return belowMenu->visible() && belowMenu->enabled(); }
    // Shows the player record in the gauges.
    void refresh();

    void setNewIconVisible(bool visible) { newicon->setVisible(visible); }
    // Shows the badge while the bar shows and a friend request, a stone or a stamina gift waits.
    void updateNewIcon();

private:
    Ref<Menu> belowMenu;
    Ref<Sprite> downbg;
    Ref<Sprite> newicon;
    Ref<GaugeButton> mainButton_;
};

}  // namespace vaskor
