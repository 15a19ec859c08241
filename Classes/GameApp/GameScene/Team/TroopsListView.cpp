/*
 * Shows the stones held and, below them, a paged list with a row for each formation.
 * pullScrollViewData builds the rows of one page from gameData.troopsList, and a tap finds the
 * record again through the row's tag. The level then decides: an unopened formation gets a dialog
 * over this screen, an opened one replaces the screen with its detail. When that dialog closes it
 * calls back into listView and ShowStone, so both must be ready for use as long as the screen
 * stands.
 */
#include "TroopsListView.h"

#include <fmt/core.h>

#include "FormationArt.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "HubLayers.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "TroopsDetailView.h"
#include "TroopsUpgradeView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kHeldBoxAt{320, 666};
constexpr Point kFirstHeldStoneAt{99, 636};
constexpr Point kFirstHeldCountAt{140, 590};
// Distance between neighbouring stones: the third stands at x = 99 + 2 * 110 = 319.
constexpr float kHeldPitch = 110;
constexpr Rect kListWindow{54, 130, 538, 430};

// In a row
constexpr Point kIconAt{65, 68};
constexpr Point kNamePlateAt{240, 96};
constexpr Point kNameAt{140, 79};
constexpr Point kLevelEndsAt{344, 80};
constexpr Point kStatusAt{400, 81};
constexpr Point kHighestLevelAt{400, 25};
constexpr Point kCostCaptionAt{180, 48};
constexpr Point kFirstCostStoneAt{265, 46};
constexpr Point kFirstCostCountAt{289, 18};
constexpr float kCostPitch = 58;
constexpr float kRowTextSize = 26;

// The order matters: a record that is not open is shown as such even if it is also marked as in
// use.
Ref<Node> statusLabel(const TroopsData& formation) {
    if (formation.is_open == 0) return outlinedLabel("未开启", kRowTextSize, kRed);
    if (formation.isuse == 1) return outlinedLabel("使用中", kRowTextSize, kStoneCountColor);
    return outlinedLabel("已开启", kRowTextSize, kGreen);
}

void addCost(Node& content, const TroopsData& formation) {
    content.add(picture(formation.is_open != 0 ? "阵法列表-升级所需.png" : "阵法列表-开启所需.png"),
                kCostCaptionAt);
    const auto needed = formation.stonesNeeded();
    for (int index = 0; index < kStoneKinds; ++index) {
        // `index` counts from 0 but stone kinds from 1, so needed[0] is the price in kind 1. The
        // third stone lies 2 * 58 = 116 to the right of the first.
        const Point offset{kCostPitch * index, 0};
        addFramedStone(content, index + 1, kFirstCostStoneAt + offset, 0.6f, 0.7f);
        addStoneCount(content, needed[index], 20, kFirstCostCountAt + offset);
    }
}

Ref<Node> contentOf(const TroopsData& formation) {
    auto content = make<Sprite>();
    content->add(picture("装备长框1.png"), kNamePlateAt);
    content->add(shadowLabel(formation.troops_name, kRowTextSize, kWhite, kLowerLeft), kNameAt);
    content->add(statusLabel(formation), {.at = kStatusAt, .anchor = kLowerLeft});
    // Level 0 gets no level text.
    if (formation.level > 0) {
        content->add(shadowLabel(fmt::format("Lv.{}", formation.level), kRowTextSize, kGreen, kLowerRight),
                     kLevelEndsAt);
    }
    // At the highest level a note takes the place of the cost, as there is nothing left to pay
    // for. Below it, level 0 included, the cost is shown.
    if (formation.level == FORMATION_MAX_LEVEL) {
        content->add(outlinedLabel("满级啦！", 30, kRed), {.at = kHighestLevelAt, .anchor = kLowerLeft});
    } else if (formation.level < FORMATION_MAX_LEVEL) {
        addCost(*content, formation);
    }
    return content;
}

}  // namespace

Ref<TroopsListView> TroopsListView::create() {
    return makeScreen<TroopsListView>(VIEW_FORMATIONS);
}

bool TroopsListView::GetIn() {
    createInfo("阵法title.png", backButton({this, &TroopsListView::returnSel}));
    for (const char* sheet : {"res.list", "res.team", "res.friend"}) loadSheet(sheet);
    add(picture("持有阵法石框.png"), kHeldBoxAt);
    // An empty node of its own, so that ShowStone can clear the stones without removing the box
    // behind them or the list.
    stonePanel = add(make<Sprite>());
    ShowStone();

    listView = addPagedList(*this, kListWindow.origin);
    listView->setAsc();
    listView->BindSelector(kListWindow.size, gameData.troopsList.size(),
                           {this, &TroopsListView::pullScrollViewData});
    return true;
}

// Gives the hub its menus back after the detail screen, whose onEnter switches them off.
void TroopsListView::onEnter() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    GlobalView::onEnter();
}

void TroopsListView::ShowStone() {
    stonePanel->removeAllChildren();
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        const Point offset{kHeldPitch * (kind - 1), 0};
        addFramedStone(*stonePanel, kind, kFirstHeldStoneAt + offset);
        addStoneCount(*stonePanel, gameData.playerData.stones(kind), 30, kFirstHeldCountAt + offset);
    }
}

void TroopsListView::pullScrollViewData(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, gameData.troopsList.size())) {
        const TroopsData& formation = *gameData.troopsList[index];
        const auto row = GLListSprite::create("木板128.png", {this, &TroopsListView::selectItem});
        // The tag holds the id and not the index, so that a tap still finds its formation after
        // the list has been rebuilt.
        row->setTag(formation.id);
        row->add(picture("list_icon_frame_1.png"), kIconAt, 2);
        row->add(picture(formationRowPictureName(formation)), kIconAt, 3);
        list.addRow(row, contentOf(formation));
    }
}

void TroopsListView::selectItem(Node& row) {
    const auto formation = findById(gameData.troopsList, row.tag());
    // A row whose formation has since left the list does nothing.
    if (!formation) return;
    if (formation->level < 1) {
        // The list has to stay beneath this dialog, which looks it up on viewLayer by
        // VIEW_FORMATIONS to redraw it on closing.
        viewLayer.add(TroopsUpgradeView::create(formation, TroopsUpgradeView::Mode::Open));
    } else {
        replaceWith(TroopsDetailView::create(formation));
    }
}

}  // namespace vaskor
