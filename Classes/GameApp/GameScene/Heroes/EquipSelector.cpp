/*
 * Lists the player's pieces that fit one slot of a hero and lets the player put one on, take the
 * present one off or leave. GetIn gathers the candidates once, and the paged list asks
 * pullScrollViewData for the rows of each page. A choice goes to the server first; the local
 * records of pieces and heroes change only in the handlers of a successful answer. Both of these
 * then refresh the player data and return to the hero detail.
 */
#include "EquipSelector.h"

#include <algorithm>

#include "DataRobot.h"
#include "EquipListItemCreateor.h"
#include "Equipping.h"
#include "FullPage.h"
#include "GCEquipListItem.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "SlotWord.h"
#include "Widgets.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

constexpr Point kTakeOffAt{550, 915};
constexpr Rect kListWindow{54, 50, 538, 810};
constexpr Point kPageBoxAt{50, 40};
constexpr Point kCountBoxAt{478, 40};
constexpr Point kEmptyNoticeAt{320, 480};
constexpr Point kExploreAt{320, 380};
constexpr ButtonArt kWideButton{"空按钮1-绿加大.png"};

}  // namespace

Ref<EquipSelector> EquipSelector::create(EquipSlot slot, const Ref<HeroData>& hero) {
    return makeScreen<EquipSelector>(VIEW_EQUIP_SELECT, slot, hero);
}

bool EquipSelector::GetIn() {
    loadSheet("res.bag");
    addPageFrame(*this, slotWord(slot_) + "选择title.png");
    const auto menu = addMenu(*this, 2);
    menu->add(button(kBackButton, {this, &EquipSelector::ReturnViewSel}), kPageBackAt);
    // Offered even when the slot is empty; unloadEquip checks that when the button is pressed.
    menu->add(button("卸下按钮1.png", "卸下按钮2.png", {this, &EquipSelector::unloadEquip}), kTakeOffAt);

    // Filters by type alone, so pieces worn by this hero or by another one are on offer too.
    // useEquipFinish settles the change of wearer.
    std::ranges::copy_if(gameData.equipList, std::back_inserter(candidates_),
                         [this](const auto& piece) { return piece->equip_type == slot_; });
    if (candidates_.empty()) {
        addEmptyNotice(*menu);
    } else {
        addList();
    }
    return true;
}

void EquipSelector::addList() {
    const auto list = addPagedList(*this, kListWindow.origin);
    list->setAsc();
    list->BindSelector(kListWindow.size, candidates_.size(), {this, &EquipSelector::pullScrollViewData});
}

void EquipSelector::addEmptyNotice(Menu& menu) {
    add(shadowLabel("没有装备可选", 40, kGreen, kLowerCentre), kEmptyNoticeAt);
    menu.add(captionButton(kWideButton, "探险获取装备", {this, &EquipSelector::gotosearch}), kExploreAt);
}

void EquipSelector::pullScrollViewData(PagedListView& list, int page) {
    list.SetCanRollPage(true);
    showPage(page, candidates_.size());
    RightMsg(fmt::format("所持数:{}", candidates_.size()));
    SetLeftMsgPos(kPageBoxAt);
    SetRightMsgPos(kCountBoxAt);
    for (const int index : rowsOfPage(page, candidates_.size())) {
        const auto row = GCEquipListItem::create({this, &EquipSelector::useEquip});
        // The tag is the piece's id and not its index, since useEquip looks the piece up by id.
        row->setTag(candidates_[index]->id);
        list.addRow(row, EquipListItemCreateor::getTopSprite(*candidates_[index]));
    }
}

void EquipSelector::useEquip(Node& row) {
    if (row.tag() == kNoTag) return;
    const auto piece = findById(candidates_, row.tag());
    // The bound is inclusive: for a piece that needs level 30, a hero of level 29 is turned away
    // here without a request, and one of level 30 may wear it.
    if (const auto needed = piece->levelToWear(); hero_->level < needed) {
        return MessageBox::ConMsg("等级不足",
                                  fmt::format("{}阶装备需要英雄{}级或以上才可以装备!", piece->level, needed));
    }
    // Stops a second tap on this row from sending the request again while the answer is on its
    // way.
    row.ref<GCEquipListItem>()->setTouch(false);
    DataRobot::shareDataRobot().useEquip(hero_->id, piece->id, {this, &EquipSelector::useEquipFinish});
}

// Carries a successful change into the local records. If hero A wears piece 7 and picks piece 9
// from hero B, 7 becomes free, B's slot is emptied, 9 becomes worn and A's slot is filled from the
// answer. Ids that match no piece or hero are passed over. A refusal shows the server's message
// and returns to the hero detail with the records untouched.
void EquipSelector::useEquipFinish(const Answer& answer) {
    if (!answer.ok()) {
        MessageBox::ConMsg("", answer.msg());
        return returnSel();
    }
    GameKit::playequip();
    // What was vacated comes first, since the piece may have been this very hero's.
    setEquipState(answer["unuse_equip_id"].integer(), EQUIP_STATE_FREE);
    if (const auto formerWearer = findById(gameData.heroList, answer["using_hero_id"].integer())) {
        formerWearer->setWorn(answer["unset_equip_type"].integer(), {});
    }
    setEquipState(answer["equip_id"].integer(), EQUIP_STATE_WORN);
    hero_->setWorn(slot_, {
                              .id = answer["equip_id"].integer(),
                              .name = answer["equip_name"].text(),
                              .intro = answer["equip_intro"].text(),
                              .filesign = answer["equip_filesign"].text(),
                              .level = answer["equip_level"].integer(),
                          });
    // The team's fight value has changed with what the hero wears.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    MessageBox::showMsg("提示-装备成功.png");
    returnSel();
}

void EquipSelector::unloadEquip() {
    GameKit::playClickSound();
    // A worn id of 0 stands for an empty slot, so there is nothing to ask the server for.
    if (hero_->worn(slot_).id == 0) return MessageBox::showMsg("提示-还没有装备" + slotWord(slot_) + ".png");
    DataRobot::shareDataRobot().unloadEquip(hero_->id, slot_, {this, &EquipSelector::unloadEquipFinish});
}

void EquipSelector::unloadEquipFinish(const Answer& answer) {
    // A refusal changes no record and leaves the screen open.
    if (!answer.ok()) return;
    GameKit::playdrop();
    setEquipState(answer["equip_id"].integer(), EQUIP_STATE_FREE);
    hero_->setWorn(slot_, {});
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    MessageBox::showMsg("提示-卸下成功.png");
    returnSel();
}

void EquipSelector::ReturnViewSel() {
    GameKit::playClickSound();
    returnSel();
}

// Shared by the back button and the answer handlers. It plays no click sound, which is why the
// button goes through ReturnViewSel.
void EquipSelector::returnSel() {
    cardDetailView::openMainPage(hero_);
    GetOut();
}

// The one way out that does not open the hero detail again: it closes the screen and turns the
// menus back on before it moves to the search.
void EquipSelector::gotosearch() {
    GameKit::playClickSound();
    GetOut();
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    MainFrameScene::tosearch();
}

}  // namespace vaskor
