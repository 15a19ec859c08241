/*
 * Lists the formations and opens a panel for the chosen one, where it is upgraded for coins or put
 * to use. chosenTroops and panel_ carry the state from the tap to the server's answer. An upgrade
 * runs from alertMsg through updateTroops and upgradeSubmit to upgradeSubmitFinish, which copies
 * the new numbers into the existing records and opens the panel again; a successful use rebuilds
 * the whole screen. The panel hangs on the hub and not on this view, so leaving must remove it and
 * give the hub its bottom menu back.
 */
#include "TroopsView.h"

#include <fmt/core.h>

#include "DataRobot.h"
#include "FormationArt.h"
#include "GLListSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 130, 538, 570};

// In a row
constexpr Point kIconAt{50, 55};
constexpr Point kRowNameAt{100, 35};
constexpr Point kStatusAt{400, 35};
constexpr float kRowTextSize = 26;

constexpr int kPanelZ = 50;
constexpr Point kUpgradeAt{160, 310};
constexpr Point kUseAt{320, 310};
constexpr Point kCloseAt{480, 310};
// Use and close share btnSelector, which tells them apart by tag.
enum PanelButton { kUpgradeTag, kUseTag, kCloseTag };

// In the panel's frame
constexpr Point kNameAt{160, 180};
constexpr Point kLevelAt{425, 180};
constexpr float kPictureY = 311.5;

constexpr struct {
    int TroopsData::*value;
    Point at;
} kBonuses[] = {
    {&TroopsData::attack, {137, 145}}, {&TroopsData::phy_def, {269, 145}}, {&TroopsData::hit, {402, 145}},
    {&TroopsData::avoid, {137, 115}},  {&TroopsData::crit, {269, 115}},    {&TroopsData::hp, {402, 115}},
};

// What an upgrade changes in a record.
constexpr int TroopsData::*kUpgradedNumbers[] = {
    &TroopsData::level,     &TroopsData::need_coin, &TroopsData::hit,    &TroopsData::avoid,
    &TroopsData::attack,    &TroopsData::phy_def,   &TroopsData::crit,   &TroopsData::hp,
    &TroopsData::magic_def, &TroopsData::stone1,    &TroopsData::stone2, &TroopsData::stone3,
    &TroopsData::stone4,    &TroopsData::stone5,
};
// The places are strings, and a member pointer has one fixed type, so they need a table apart from
// the numbers. Fields in neither table, such as the name and learn_level, keep their old values in
// an upgrade.
constexpr std::string TroopsData::*kUpgradedPlaces[] = {
    &TroopsData::pos1, &TroopsData::pos2, &TroopsData::pos3,
    &TroopsData::pos4, &TroopsData::pos5, &TroopsData::pos6,
};

// Reaching the level is enough: with learn_level 10 a player at level 10 may use the formation,
// and one at level 9 may not.
bool isLocked(const TroopsData& formation) {
    return formation.learn_level > gameData.playerData.level;
}

Ref<Node> contentOf(const TroopsData& formation) {
    auto content = make<Sprite>();
    const auto addText = [&](std::string text, Color color, Point at) {
        content->add(shadowLabel(std::move(text), kRowTextSize, color, kLowerLeft), at);
    };
    addText(fmt::format("{}(Lv:{})", formation.troops_name, formation.level), kWhite, kRowNameAt);
    // Being in use is tested first, so the formation in use never shows the level it would need.
    if (formation.id == gameData.playerData.usedTroopsId) {
        addText("使用中", kGreen, kStatusAt);
    } else if (isLocked(formation)) {
        addText(fmt::format("{}级开启", formation.learn_level), kRed, kStatusAt);
    }
    return content;
}

Ref<Node> panelFrameOf(const TroopsData& formation) {
    auto frame = picture("阵法副大框.png");
    frame->add(label(formation.troops_name, 24, kGreen), {.at = kNameAt, .anchor = kMiddleLeft});
    frame->add(label(std::to_string(formation.level), 24, kGreen), kLevelAt);
    for (const auto& bonus : kBonuses) {
        // The value is shown as a percentage: 5 reads "+5%".
        frame->add(label(fmt::format("+{}%", formation.*bonus.value), 20, kGreen),
                   {.at = bonus.at, .anchor = kMiddleLeft});
    }
    frame->add(picture(formationPictureName(formation)),
               {.at = Point{frame->centre().x, kPictureY}, .scale = 1.6f});
    return frame;
}

// The answer lists every formation, and the upgraded one need not be the first.
void applyUpgrade(JsonView entries) {
    for (const JsonView entry : entries) {
        // The entry is read into a record of its own and then copied field by field into the one
        // in the list. chosenTroops refers to that listed record, so the panel opened afterwards
        // shows the new numbers.
        const auto upgraded = readRecord<TroopsData>(entry);
        const auto record = findById(gameData.troopsList, upgraded->id);
        // An entry for a formation that the list does not hold is skipped, not added.
        if (!record) continue;
        for (const auto number : kUpgradedNumbers) (*record).*number = (*upgraded).*number;
        for (const auto place : kUpgradedPlaces) (*record).*place = (*upgraded).*place;
    }
}

}  // namespace

Ref<TroopsView> TroopsView::create() {
    return makeScreen<TroopsView>(VIEW_OLD_FORMATIONS);
}

bool TroopsView::GetIn() {
    createInfo("阵法title.png", backButton({this, &TroopsView::returnSel}));
    GLRes::loadRes("res.list.rzp");
    listView = addPagedList(*this, kListWindow.origin);
    listView->setAsc();
    listView->BindSelector(kListWindow.size, gameData.troopsList.size(),
                           {this, &TroopsView::pullScrollViewDataForTroops});
    return true;
}

void TroopsView::onExit() {
    // The panel stands on the hub, where it would outlive its buttons' handlers and block every touch.
    removePanel();
    setbelowMenuEnabled(true);
    GlobalView::onExit();
}

void TroopsView::pullScrollViewDataForTroops(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, gameData.troopsList.size())) {
        const TroopsData& formation = *gameData.troopsList[index];
        // Locked formations get the dimmed picture and no handler, so their rows do not lead to
        // selectItem.
        const auto row = isLocked(formation)
                             ? GLListSprite::create(kDimmableListRow.disabled)
                             : GLListSprite::create(kListRow, {this, &TroopsView::selectItem});
        row->setTag(formation.id);
        row->add(picture(formationRowPictureName(formation)), kIconAt, 1);
        list.addRow(row, contentOf(formation));
    }
}

void TroopsView::selectItem(Node& row) {
    // One panel at a time: a second tap would change chosenTroops under the open panel, whose
    // buttons act on it.
    if (panel_) return;
    chosenTroops = findById(gameData.troopsList, row.tag());
    if (chosenTroops) openPanel();
}

// Expects chosenTroops to be set. The hub's bottom menu stays disabled until the panel is closed
// or the screen is left.
void TroopsView::openPanel() {
    setbelowMenuEnabled(false);
    const auto modal = _MainFrameView.add(make<GLModeLayer>(), {.z = kPanelZ, .tag = TAG_HUB_POPUP});
    panel_ = modal;
    modal->add(panelFrameOf(*chosenTroops), kScreenCentre);

    const auto menu = modal->addSubMenu(1);
    const Handler choose{this, &TroopsView::btnSelector};
    menu->add(button("阵法_升级按钮1.png", "阵法_升级按钮2.png", {this, &TroopsView::alertMsg}),
              {.at = kUpgradeAt, .tag = kUpgradeTag});
    menu->add(button("阵法_使用按钮1.png", "阵法_使用按钮2.png", choose), {.at = kUseAt, .tag = kUseTag});
    menu->add(button("阵法_关闭按钮1.png", "阵法_关闭按钮2.png", choose), {.at = kCloseAt, .tag = kCloseTag});
}

void TroopsView::removePanel() {
    // panel_ is cleared as it is read, so a second call, such as the one from onExit after a
    // close, does nothing.
    if (const auto panel = std::exchange(panel_, nullptr)) panel->removeFromParent();
}

void TroopsView::btnSelector(Node& sender) {
    GameKit::playClickSound();
    // The panel stays up while the request runs. A success takes it away through rebuild, a
    // refusal leaves it standing.
    if (sender.tag() == kUseTag) return useSubmit();
    removePanel();
    setbelowMenuEnabled(true);
    // The rows were built before any upgrade made in the panel, so they are drawn again with the
    // present levels.
    listView->refresh();
}

void TroopsView::alertMsg() {
    GameKit::playClickSound();
    // Stops here at the highest level, before a price is asked for a level that does not exist.
    if (chosenTroops->level >= FORMATION_MAX_LEVEL) {
        return MessageBox::ConMsg("提示", "该阵法已经为最高级。", &MainFrameScene::clearmsglayer);
    }
    // At level 3 with need_coin 500, the player is asked to pay 500 for Lv4.
    const auto question =
        fmt::format("确认花费{}铜钱，升级阵法到Lv{}?", chosenTroops->need_coin, chosenTroops->level + 1);
    MessageBox::AskMsg("确认升级", question, chosenTroops->id, {this, &TroopsView::updateTroops});
}

void TroopsView::updateTroops() {
    // Runs once the player has agreed. Holding exactly the price is enough; with less, no request
    // is sent and the panel stays.
    if (gameData.playerData.coin < chosenTroops->need_coin) return MainFrameScene::nonecoin();
    // The panel shows the old numbers, so it goes now, and upgradeSubmitFinish opens a fresh one.
    // The hub's menu stays disabled in between.
    removePanel();
    upgradeSubmit();
    // Takes away the question that has just been answered.
    msglayer.removeAllChildren();
}

void TroopsView::upgradeSubmit() {
    DataRobot::shareDataRobot().troopsUpgrade(chosenTroops->id, {this, &TroopsView::upgradeSubmitFinish});
}

void TroopsView::upgradeSubmitFinish(const Answer& answer) {
    if (!answer.ok()) {
        MessageBox::ConMsg("", answer.msg());
        // The panel is already gone but the hub's menu is still disabled; replacing the screen
        // runs onExit, which enables it.
        return rebuild();
    }
    // Has to come before openPanel, which draws its numbers from chosenTroops.
    applyUpgrade(answer["troops_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // The player may have left before the answer came. A panel put on the hub then would have no
    // onExit to come that removes it.
    if (running()) openPanel();
    MessageBox::showMsg("提示-升级成功.png");
}

void TroopsView::useSubmit() {
    DataRobot::shareDataRobot().troopsUse(chosenTroops->id, {this, &TroopsView::useSubmitFinish});
}

void TroopsView::useSubmitFinish(const Answer& answer) {
    if (!answer.ok()) return;
    // Set before the rebuild, because the new rows compare their ids with usedTroopsId to mark the
    // one in use.
    gameData.playerData.usedTroopsId = chosenTroops->id;
    gameData.playerData.usedTroopsName = gameData.getTroopsName(chosenTroops->id);
    rebuild();
    MessageBox::showMsg("提示-使用成功.png");
}

// Leaving the scene takes the panel along and gives the hub its menu back.
void TroopsView::rebuild() {
    replaceWith(create());
}

}  // namespace vaskor
