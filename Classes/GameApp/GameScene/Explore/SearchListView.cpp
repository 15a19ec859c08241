/*
 * Lists the exploration's areas and opens the stage list of the one tapped. GetIn asks for one row
 * per entry of gameData.searchDupList, and addRow builds each from its index, which returns as the
 * row's tag in GoSearchDe.
 */
#include "SearchListView.h"

#include "GameData.h"
#include "HubLayers.h"
#include "SearchDetailListView.h"

namespace vaskor {

Ref<SearchListView> SearchListView::create() {
    return makeScreen<SearchListView>(VIEW_EXPLORE_AREAS);
}

bool SearchListView::GetIn() {
    createInfo("探险title.png", backTo(VIEW_MAIN));
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    addList(gameData.searchDupList.size(), PageTurn::Off);
    return true;
}

void SearchListView::addRow(int index) {
    const DupMainItem& area = *gameData.searchDupList[index];
    list->addRow(stateRow(kListRow, area.state, index, {this, &SearchListView::GoSearchDe}),
                 nameLabel(area.name));
}

void SearchListView::GoSearchDe(Node& row) {
    // The tag is an index from when the row was built, so it is checked against the list's present
    // size.
    if (row.tag() >= std::ssize(gameData.searchDupList)) return;
    const DupMainItem& area = *gameData.searchDupList[row.tag()];
    // The stage in progress belongs to the old area.
    if (area.id != gameData.dup_main_id) gameData.dup_id = -1;
    gameData.dup_main_id = area.id;
    replaceWith(SearchDetailListView::create(area.name));
}

}  // namespace vaskor
