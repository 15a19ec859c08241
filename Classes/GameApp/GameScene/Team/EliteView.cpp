/*
 * Lists the areas of gameData.dupList in the elite row art and opens the stages of the tapped one
 * above itself. The list is only hidden meanwhile, so the stage list can wake it again.
 */
#include "EliteView.h"

#include "ElitedetailListView.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"

namespace vaskor {

Ref<EliteView> EliteView::create() {
    return makeScreen<EliteView>(VIEW_ELITE);
}

bool EliteView::GetIn() {
    createInfo("精英战场title.png", backTo(VIEW_MAIN), navButton("普通按钮", {this, &EliteView::goFbView}));
    GameKit::playInWar();
    addList(gameData.dupList.size(), PageTurn::Off);
    return true;
}

void EliteView::addRow(int index) {
    const DupMainItem& area = *gameData.dupList[index];
    // The tag is the area's id, not its index, because nextView() looks the area up by id.
    list->addRow(lockableRow(kEliteRow, area.state, area.id, {this, &EliteView::nextView}),
                 nameLabel(area.name));
}

void EliteView::nextView(Node& row) {
    // The list goes to sleep below even when the area has gone from the list.
    closedViewEnabled();
    gameData.eliteMainId = row.tag();
    if (const auto area = findById(gameData.dupList, gameData.eliteMainId))
        viewLayer.add(ElitedetailListView::create(area->name));
}

}  // namespace vaskor
