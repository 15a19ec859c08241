/*
 * Lists the stages of the chosen area and opens exploration for a tapped one. The choice travels
 * through gameData: dup_main_id picks the area here, and the tapped row's tag becomes dup_id.
 */
#include "SearchDetailListView.h"

#include "GameData.h"
#include "HubLayers.h"
#include "SearchListView.h"
#include "SearchView.h"

namespace vaskor {
namespace {

constexpr Point kCostAt{420, 55};
constexpr Point kLevelAt{360, 55};

}  // namespace

Ref<SearchDetailListView> SearchDetailListView::create(const std::string& title) {
    return makeScreen<SearchDetailListView>(VIEW_EXPLORE_STAGES, title);
}

bool SearchDetailListView::GetIn() {
    createInfo(titleText, backButton({this, &SearchDetailListView::returnSel}));
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    // If no area has this id, `stages` stays empty and the list has no rows.
    for (const auto& area : gameData.searchDupList) {
        if (area->id == gameData.dup_main_id) stages = area->dup;
    }
    addList(stages.size(), PageTurn::ByCount);
    return true;
}

void SearchDetailListView::addRow(int index) {
    const DupItem& stage = *stages[index];
    list->addRow(
        lockableRow(kDimmableListRow, stage.state, stage.id, {this, &SearchDetailListView::GoSearchView}),
        stageContent(stage, {"体力", kGreen, kCostAt, kLevelAt}));
}

void SearchDetailListView::GoSearchView(Node& row) {
    // Set before SearchView is created, which is given no stage as an argument.
    gameData.dup_id = row.tag();
    replaceWith(SearchView::create());
}

// A list of areas still waiting in the view layer is woken and this screen leaves; otherwise a new
// one is built in its place.
void SearchDetailListView::returnSel() {
    if (const auto areas = viewLayer.childByTag<SearchListView>(VIEW_EXPLORE_AREAS)) {
        areas->openViewEnabled();
        return GetOut();
    }
    replaceWith(SearchListView::create());
}

}  // namespace vaskor
