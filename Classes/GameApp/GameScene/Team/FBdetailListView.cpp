/*
 * Shows the stages of the area in gameData.fbMainId, each with icon, name, cost and stars, and
 * passes a tapped one to the shared entry checks. fbMainId must be set before GetIn() runs. While
 * the tutorial is active, every tap counts as one on the first stage of the first area.
 */
#include "FBdetailListView.h"

#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "IconSprite.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

constexpr Point kIconAt{0, 12};
constexpr float kTextLeft = 100;
constexpr Point kCostAt{432, 32};
constexpr Point kLevelAt{360, 32};
constexpr Point kStarsAt{410, 55};
constexpr float kStarScale = 0.8f;

}  // namespace

Ref<FBdetailListView> FBdetailListView::create(const std::string& title) {
    return makeScreen<FBdetailListView>(VIEW_BATTLEFIELD_STAGES, title);
}

Ref<Node> FBdetailListView::starSprites(int count) {
    auto stars = make<Node>();
    for (int k = 0; k < kMaxStars; ++k) {
        // A count of 2 gives two lit stars and a grey one. Counts above three light all of them,
        // and zero or less lights none.
        const auto star = picture(k < count ? "列表_战场星星.png" : "列表_战场星星灰.png");
        // The step is the scaled width, so that the shrunken stars touch: at a width of 30 they
        // stand at 0, 24 and 48.
        stars->add(
            star,
            {.at = Point{k * star->width() * kStarScale, 0}, .anchor = kLowerLeft, .scale = kStarScale});
    }
    return stars;
}

bool FBdetailListView::GetIn() {
    addStages(gameData.fbMainId, backTo(VIEW_BATTLEFIELD), PageTurn::Off);
    return true;
}

void FBdetailListView::onEnter() {
    // The base goes first, so that the bottom bar's visibility is settled by the call below.
    BattleStageList::onEnter();
    setbelowMenuVisible(true);
}

Ref<Node> FBdetailListView::rowContent(const DupItem& stage) {
    const StageTerms terms{
        .costName = "战意", .costColor = kWarWillColor, .costAt = kCostAt, .levelAt = kLevelAt};
    auto content = stageContent(stage, terms, kTextLeft);
    content->add(starSprites(stage.pass_star), kStarsAt);
    content->add(IconSprite::create(stage.filesign, stage.five_e), {.at = kIconAt, .anchor = kLowerLeft});
    return content;
}

void FBdetailListView::addRow(int index) {
    const DupItem& stage = *stages[index];
    list->addRow(stateRow(kListRow, stage.state, index, {this, &FBdetailListView::MenuItemSel}, kTextLeft),
                 rowContent(stage));
}

void FBdetailListView::MenuItemSel(Node& row) {
    int index = row.tag();
    if (Guide::active() && !gameData.dupList.empty()) {
        GameKit::playClickSound();
        // `stages` is replaced along with the index, since diffMenuSelect() looks the index up
        // there. If that area has no stages, its range check ends the tap.
        stages = gameData.dupList.front()->dup;
        index = 0;
    }
    Guide::stageTapped();
    diffMenuSelect(index, gameData.fbDupId, gameData.fbDupName);
}

}  // namespace vaskor
