/*
 * Shows the stages of the area in gameData.eliteMainId, which has to be set before the screen is
 * built. Taps go to the shared diffMenuSelect(), and the back button wakes the area list below
 * before this one closes.
 */
#include "ElitedetailListView.h"

#include <algorithm>

#include "EliteView.h"
#include "GameData.h"
#include "HubLayers.h"

namespace vaskor {
namespace {

constexpr Point kCostAt{420, 55};
constexpr Point kLevelAt{360, 55};
constexpr int kMaxStars = 8;

}  // namespace

Ref<ElitedetailListView> ElitedetailListView::create(const std::string& title) {
    return makeScreen<ElitedetailListView>(VIEW_ELITE_STAGES, title);
}

Ref<Node> ElitedetailListView::starSprites(int count) {
    auto stars = make<Node>();
    // A count of 11 draws eight stars; zero or a negative count gives an empty node.
    for (int k = 0; k < std::min(count, kMaxStars); ++k) {
        const auto star = picture("星星.png");
        stars->add(star, Point{k * star->width(), 0});
    }
    return stars;
}

bool ElitedetailListView::GetIn() {
    addStages(gameData.eliteMainId, backButton({this, &ElitedetailListView::returnSel}), PageTurn::ByCount);
    return true;
}

void ElitedetailListView::addRow(int index) {
    const DupItem& stage = *stages[index];
    // The tag is an index into `stages`, as diffMenuSelect() expects. Locked rows can be tapped
    // too, but it ignores them.
    list->addRow(stateRow(kEliteRow, stage.state, index, {this, &ElitedetailListView::MenuItemSel}),
                 stageContent(stage, {"战意", kWarWillColor, kCostAt, kLevelAt, false}));
}

void ElitedetailListView::MenuItemSel(Node& row) {
    diffMenuSelect(row.tag(), gameData.eliteDupId, gameData.eliteDupName);
}

void ElitedetailListView::returnSel() {
    if (const auto areas = viewLayer.childByTag<EliteView>(VIEW_ELITE)) areas->openViewEnabled();
    GetOut();
}

}  // namespace vaskor
