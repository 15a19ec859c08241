/*
 * Lists the battlefield's areas with their star counts and replaces itself with the stage list of
 * the chosen one. A tap stores the area's id in gameData.fbMainId, and openChosenArea() works from
 * that value alone, so it can also be called without a tap. While the tutorial is active, the
 * first area is opened whatever was chosen.
 */
#include "FBView.h"

#include <algorithm>

#include <fmt/core.h>

#include "FBdetailListView.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kStarAt{470, 70};
constexpr Point kCountFrameAt{470, 35};
constexpr Point kCountAt{471, 35};
constexpr Color kCountColor{255, 255, 105};
constexpr Color kLockedTint{120, 120, 120};

int starsWon(const DupMainItem& area) {
    int stars = 0;
    // Each stage adds 0 to 3 stars: pass_star values of 2, 5 and -1 add 2, 3 and 0, which makes 5.
    for (const auto& stage : area.dup) stars += std::clamp(stage->pass_star, 0, FBdetailListView::kMaxStars);
    return stars;
}

}  // namespace

Ref<FBView> FBView::create() {
    return makeScreen<FBView>(VIEW_BATTLEFIELD);
}

bool FBView::GetIn() {
    createInfo("普通战场title.png", backTo(VIEW_MAIN));
    GameKit::playInWar();
    addList(gameData.dupList.size(), PageTurn::Off);
    return true;
}

Ref<Node> FBView::rowContent(const DupMainItem& area) {
    auto content = nameLabel(area.name);
    content->add(picture("列表_战场星星.png"), kStarAt);
    content->add(picture("列表_战场星星框.png"), kCountFrameAt);
    content->add(label(fmt::format("{}/{}", area.get_star, area.max_star), 20, kCountColor), kCountAt);
    return content;
}

void FBView::addRow(int index) {
    DupMainItem& area = *gameData.dupList[index];
    // The sum is written into the shared area record, and this must come before rowContent(),
    // which prints get_star.
    area.get_star = starsWon(area);
    const auto row = lockableRow(kListRow, area.state, area.id, {this, &FBView::nextView});
    // This list has no picture for a disabled row.
    if (area.state == STAGE_LOCKED) row->setColor(kLockedTint);
    list->addRow(row, rowContent(area));
}

void FBView::nextView(Node& row) {
    gameData.fbMainId = row.tag();
    openChosenArea();
}

void FBView::openChosenArea() {
    if (Guide::active() && !gameData.dupList.empty()) {
        GameKit::playClickSound();
        // fbMainId is overwritten too, because the stage list reads its area from there.
        gameData.fbMainId = gameData.dupList.front()->id;
    }
    const auto area = findById(gameData.dupList, gameData.fbMainId);
    // The list makes way even for an area that is gone.
    if (!area) return GetOut();
    Guide::stageListOpened(*replaceWith(FBdetailListView::create(area->name)));
}

}  // namespace vaskor
