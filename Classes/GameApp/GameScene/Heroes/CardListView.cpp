/*
 * Sets up a paged list and switches it together with the navigation buttons. A subclass calls
 * addList and binds the list to its records itself. A sort choice goes through
 * setSortScrollViewForhero before the list is refreshed, so the page is drawn from the new order.
 */
#include "CardListView.h"

#include "GCHeroListItem.h"
#include "GLRes.h"
#include "GameKit.h"
#include "RowContent.h"
#include "Sheets.h"

namespace vaskor {

void CardListView::addList(Point at) {
    loadSheet("res.bag");
    GLRes::loadRes("res.list.rzp");
    listView = addPagedList(*this, at);
    listView->setAsc();
}

NavButton CardListView::sortButton() {
    return navButton("排序按钮", {this, &CardListView::opeanMenu});
}

void CardListView::opeanMenu() {
    sortScrollViewMenu({this, &CardListView::sortScrollViewForhero});
}

void CardListView::sortScrollViewForhero(Node& choice) {
    closeSortMenu();
    // Picking the current order again only closes the popup.
    if (choice.tag() == sortKind) return;
    sortKind = choice.tag();
    setSortScrollViewForhero(sortKind);
    listView->refresh();
}

void CardListView::setViewEnabled(bool enabled) {
    setTouchesEnabled(enabled);
    setVisible(enabled);
}

void CardListView::setTouchesEnabled(bool enabled) {
    // The list may still be null here, but both buttons must exist.
    if (listView) setListTouch(*listView, enabled);
    leftButton->setEnabled(enabled);
    rightButton->setEnabled(enabled);
}

void CardListView::openDetailOf(const Ref<HeroData>& hero) {
    GameKit::playClickSound();
    if (!hero) return;
    closedViewEnabled();
    GCHeroListItem::goCardDetailView(*this, hero);
}

}  // namespace vaskor
