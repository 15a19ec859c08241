/*
 * Shows what a formation's next level brings and costs, and asks the server for it; opening and
 * upgrading send the same request. addLabels makes the labels once, and showValues writes into
 * them, at the start and again after a success. A success rebuilds the formation list and then
 * leaves through cancelSel, the same way out as the cancel button, which first redraws the screen
 * beneath. A refusal keeps the dialog and offers a way to VIEW_STONE_RECEIVED.
 */
#include "TroopsUpgradeView.h"

#include <fmt/core.h>

#include "DataRobot.h"
#include "FormationArt.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "TroopsDetailView.h"
#include "TroopsListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTitleAt{308.5, 643};  // in the frame
constexpr Point kContentAt{320, 430};
constexpr Point kPortraitAt{320, 680};
constexpr Point kFirstStoneAt{119, 337};
constexpr Point kFirstCountAt{150, 301};
constexpr float kStonePitch = 100;
constexpr float kStoneScale = 0.75f;
constexpr Point kConfirmAt{180, 203.5};
constexpr Point kCancelAt{453.5, 203.5};

// The level comes first.
constexpr struct {
    int TroopsData::*now;
    int TroopsData::*next;
    Point at;
} kValues[] = {
    {&TroopsData::level, &TroopsData::next_level, {218, 589}},
    {&TroopsData::hp, &TroopsData::next_hp, {478, 589}},
    {&TroopsData::attack, &TroopsData::next_attack, {218, 549}},
    {&TroopsData::hit, &TroopsData::next_hit, {478, 549}},
    {&TroopsData::avoid, &TroopsData::next_avoid, {218, 509}},
    {&TroopsData::crit, &TroopsData::next_crit, {478, 509}},
    {&TroopsData::phy_def, &TroopsData::next_phy_def, {218, 469}},
    {&TroopsData::magic_def, &TroopsData::next_magic_def, {478, 469}},
};

constexpr ButtonArt kConfirmButton{"新阵法_确定按钮1.png", "新阵法_确定按钮2.png"};
constexpr ButtonArt kCancelButton{"新阵法_取消按钮1.png", "新阵法_取消按钮2.png"};

}  // namespace

// The constructor reads the formation's id at once, so null has to be turned away here.
Ref<TroopsUpgradeView> TroopsUpgradeView::create(Ref<TroopsData> formation, Mode mode) {
    return formation ? makeScreen<TroopsUpgradeView>(VIEW_FORMATION_UPGRADE, std::move(formation), mode)
                     : nullptr;
}

// The id is read from the member, since the parameter has been moved from by then. This relies on
// `troops` being declared before `troopsId` in the class: members are initialised in the order of
// declaration, not of this list.
TroopsUpgradeView::TroopsUpgradeView(Ref<TroopsData> formation, Mode mode)
    : troops(std::move(formation)), troopsId(troops->id), openMode(mode == Mode::Open) {}

bool TroopsUpgradeView::GetIn() {
    loadSheet("res.team");
    GLRes::loadRes("res.friend.rzp");
    const auto modal = addModal(*this, 0);
    addFrame(*modal);
    // Must run before showValues, which fills existing labels and makes none.
    addLabels();
    showValues();
    addButtons(*modal);
    return true;
}

void TroopsUpgradeView::addFrame(Node& modal) {
    const auto frame = modal.add(picture("阵法升级大框.png"), kScreenCentre);
    frame->add(picture(troops->is_open != 0 ? "阵法升级title.png" : "开启阵法title.png"), kTitleAt);
    modal.add(picture("阵法升级框内容.png"), kContentAt, 1);
    addFormationPortrait(modal, *troops, kPortraitAt);
}

void TroopsUpgradeView::addLabels() {
    // The labels follow the order of kValues, which lets showValues pair the two by index.
    for (const auto& value : kValues) valueLabels.push_back(add(label("", 24, kGreen), value.at, 1));
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        const Point offset{kStonePitch * (kind - 1), 0};
        addFramedStone(*this, kind, kFirstStoneAt + offset, kStoneScale, kStoneScale);
        // The 0 is a placeholder until showValues sets the real price.
        stoneLabels.push_back(addStoneCount(*this, 0, 28, kFirstCountAt + offset));
    }
}

void TroopsUpgradeView::addButtons(GLModeLayer& modal) {
    const auto menu = modal.addSubMenu(2);
    menu->add(button(openMode ? kOpenFormationButton : kConfirmButton, {this, &TroopsUpgradeView::sureSel}),
              kConfirmAt);
    menu->add(button(kCancelButton, {this, &TroopsUpgradeView::cancelSel}), kCancelAt);
}

void TroopsUpgradeView::showValues() {
    const TroopsData& formation = *troops;
    for (std::size_t index = 0; index < valueLabels.size(); ++index) {
        const auto& value = kValues[index];
        // A formation at level 3 whose next_level is 4 reads "3 -> 4".
        valueLabels[index]->setText(fmt::format("{} -> {}", formation.*value.now, formation.*value.next));
    }
    // There is no next level to show. front() is the level's label because the level is the first
    // row of kValues.
    if (formation.level >= FORMATION_MAX_LEVEL) valueLabels.front()->setText("MAX");

    const auto needed = formation.stonesNeeded();
    for (std::size_t index = 0; index < needed.size(); ++index) {
        stoneLabels[index]->setString(std::to_string(needed[index]));
    }
}

void TroopsUpgradeView::sureSel() {
    GameKit::playClickSound();
    // The id is kept apart from `troops`, so the answer can look the formation up in the rebuilt
    // list.
    DataRobot::shareDataRobot().troopsUpgrade(troopsId, {this, &TroopsUpgradeView::sureSelFin});
}

void TroopsUpgradeView::sureSelFin(const Answer& answer) {
    if (!answer.ok()) {
        return MessageBox::AskMsg("提示", answer.msg(), {}, {this, &TroopsUpgradeView::gotoFriendReward}, {},
                                  "去领取", "关闭");
    }
    // Comes before the lookup below, which has to find the new record and not the one this dialog
    // was opened with.
    gameData.createTroops(answer["troops_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // An answer that lacks the formation leaves nothing to show, but closes the dialog all the same.
    if (const auto upgraded = findById(gameData.troopsList, troopsId)) {
        troops = upgraded;
        showValues();
        MessageBox::showMsg("提示-升级成功.png");
    }
    cancelSel();
}

void TroopsUpgradeView::cancelSel() {
    GameKit::playClickSound();
    // The mode tells which screen lies beneath. If that screen has gone in the meantime, nothing
    // is redrawn and the dialog just closes.
    if (openMode) {
        if (const auto list = viewLayer.childByTag<TroopsListView>(VIEW_FORMATIONS)) {
            list->listView->refresh();
            // Opening a formation costs stones, so the counts above the list are drawn anew along
            // with the rows.
            list->ShowStone();
        }
    } else if (const auto detail = viewLayer.childByTag<TroopsDetailView>(VIEW_FORMATION_DETAIL)) {
        // The detail still holds the record from before the rebuild and fetches the new one by its
        // id.
        detail->Refresh();
    }
    GetOut();
}

void TroopsUpgradeView::gotoFriendReward() {
    // The screen beneath is removed only if the change of screen took place; otherwise the player
    // would be left without it.
    if (goTo(VIEW_STONE_RECEIVED))
        viewLayer.removeChildByTag(openMode ? VIEW_FORMATIONS : VIEW_FORMATION_DETAIL);
}

}  // namespace vaskor
