// The base of the screens that are one paged list of heroes, equipment, items or fragments. It can sleep
// under a hero detail and offers the sort popup.
#pragma once

#include "DetailOpener.h"
#include "PagedListView.h"
#include "Vocabulary.h"
#include "bagView.h"

namespace vaskor {

struct HeroData;

class CardListView : public bagView, public DetailOpener {
public:
    // Where most lists lie on the screen.
    static constexpr Rect kListWindow{54, 130, 538, 570};

    void closedViewEnabled() { setViewEnabled(false); }
    void openViewEnabled() override { setViewEnabled(true); }

    // Opens the sort popup.
    void opeanMenu();
    // A choice in that popup; the sender's tag is the HeroSortKind.
    void sortScrollViewForhero(Node& choice);

    Ref<PagedListView> listView;

protected:
    // Adds `listView`, not yet bound, with the first row of a page highest.
    void addList(Point at = kListWindow.origin);
    NavButton sortButton();

    // Switches the rows, their icons, the list and the navigation buttons, and shows or hides the screen.
    virtual void setViewEnabled(bool enabled);
    // The same without showing or hiding, for a screen that stays in sight under the detail.
    void setTouchesEnabled(bool enabled);
    // Clicks and sleeps under the hero's read-only detail. Null leaves the screen awake.
    void openDetailOf(const Ref<HeroData>& hero);

    // Puts the records into the order of a HeroSortKind; the page is drawn again afterwards.
    virtual void setSortScrollViewForhero(int kind) {}

    int sortKind = SORT_BY_NAME;
};

}  // namespace vaskor
