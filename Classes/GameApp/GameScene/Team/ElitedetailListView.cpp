#include "ElitedetailListView.h"

#include "EliteView.h"
#include "GameData.h"
#include "HubLayers.h"

namespace vaskor {
namespace {

constexpr Point kCostAt{420, 55};
constexpr Point kLevelAt{360, 55};

}  // namespace

Ref<ElitedetailListView> ElitedetailListView::create(const std::string& title) {
    return makeScreen<ElitedetailListView>(VIEW_ELITE_STAGES, title);
}

bool ElitedetailListView::GetIn() {
    addStages(gameData.eliteMainId, backButton({this, &ElitedetailListView::returnSel}));
    return true;
}

void ElitedetailListView::addRow(int index) {
    const DupItem& stage = *stages[index];
    list->addRow(stateRow(kEliteRow, stage.state, index, {this, &ElitedetailListView::MenuItemSel}),
                 stageContent(stage, {"战意", kWarWillColor, kCostAt, kLevelAt}));
}

void ElitedetailListView::MenuItemSel(Node& row) {
    diffMenuSelect(row.tag(), gameData.eliteDupId, gameData.eliteDupName);
}

void ElitedetailListView::returnSel() {
    if (const auto areas = viewLayer.childByTag<EliteView>(VIEW_ELITE)) areas->openViewEnabled();
    GetOut();
}

}  // namespace vaskor
