// The bag hub, six buttons that lead to the lists and sales, and also the base of the sortable card lists,
// which inherit its sort popup and its way of entering the scene.
#pragma once

#include "GlobalView.h"
#include "HubLayers.h"

namespace vaskor {

class bagView : public GlobalView {
public:
    static Ref<bagView> create();

    bool GetIn() override;
    // Sets the hub's switches as hubOnEntry says.
    void onEnter() override;

    // Opens the screen of the button's tag; 0 is the hero list.
    void MenuItemSel(Node& sender);

    // Opens the sort popup over the hub. The handler receives the tapped button, whose tag is a HeroSortKind,
    // and closes the popup itself.
    static void sortScrollViewMenu(const Handler& handler);
    static void closeSortMenu();

protected:
    // What entering the scene sets of the hub's switches. The bag hub shows the bottom bar and switches both
    // menus on; a list that sets less overrides it, and an empty body leaves all three as the opener has
    // them. Some set the rest elsewhere: the bag list and the feeding choice switch the tabs on as they are
    // built, and the boss team, which keeps this one, hides the bar again in its own onEnter.
    virtual void hubOnEntry() {
        setbelowMenuVisible(true);
        setbelowMenuEnabled(true);
        setUpMenuEnabled(true);
    }
};

}  // namespace vaskor
