// The bag hub, six buttons that lead to the lists and sales, and also the base of the sortable card lists,
// which inherit its sort popup and its way of entering the scene.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class bagView : public GlobalView {
public:
    static Ref<bagView> create();

    bool GetIn() override;
    // Shows the hub's bottom bar and switches its menus on.
    void onEnter() override;

    // Opens the screen of the button's tag; 0 is the hero list.
    void MenuItemSel(Node& sender);

    // Opens the sort popup over the hub. The handler receives the tapped button, whose tag is a HeroSortKind,
    // and closes the popup itself.
    static void sortScrollViewMenu(const Handler& handler);
    static void closeSortMenu();
};

}  // namespace vaskor
