/*
 * Lists the fragment stacks page by page and composes a hero from a complete one. The visible tick
 * in the header is itself the state of the universal-first switch: it decides which rows can be
 * tapped and what a request carries. A tap sends the request, and an accepted answer updates the
 * game data first, then the header's count and the rows. Opening a hero's detail puts the list to
 * sleep until `openViewEnabled`.
 */
#include "FragmentListView.h"

#include "Answer.h"
#include "ChipListItemCreateor.h"
#include "DataRobot.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Paging.h"
#include "ShowHero.h"
#include "Tags.h"
#include "Widgets.h"
#include "ZOrders.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

constexpr Size kListSize{538, 470};
constexpr Point kHeaderAt{60, 650};
constexpr Point kUniversalCountAt{120, 20};
constexpr Point kSwitchAt{350, 20};
constexpr Point kSwitchCaptionAt{380, 0};
constexpr Point kStampAt{480, 60};

int universalFragments() {
    return gameData.playerData.all_powerful_chip_num;
}

// With `num` 30 and `snum` 10, a stack of 20 is composable when the switch is on and the player
// has 10 universal fragments. It is not with a stack of 19, nor with 9 universal fragments.
bool isComposable(const ChipItem& chip, bool universalFirst) {
    if (chip.count >= chip.num) return true;
    return universalFirst && universalFragments() >= chip.snum &&
           std::int64_t{chip.count} + chip.snum >= chip.num;
}

// The "power_num" of a request with the switch on: the stack's share of universal fragments or, when the
// player has fewer, how many are lacking.
int universalShare(const ChipItem& chip) {
    // With `snum` 10, a player who has 12 sends 10, and one who has 4 sends 6. A negative number
    // counts as 0.
    return universalFragments() >= chip.snum ? chip.snum : chip.snum - std::max(universalFragments(), 0);
}

}  // namespace

void FragmentListView::chipList() {
    // The header comes first, because filling a page reads the switch from its tick.
    addHeader();
    listView->BindSelector(kListSize, gameData.chipList.size(), {this, &FragmentListView::fillChipPage});
}

void FragmentListView::addHeader() {
    const auto header = add(picture("碎片小长框.png"),
                            {.at = kHeaderAt, .z = 2, .anchor = kLowerLeft, .tag = TAG_CHIP_HEADER});
    chipCountLabel_ = header->add(label("", 24), kUniversalCountAt);
    showUniversalCount();
    chipSwitchButton_ =
        addMenu(*header)->add(button("勾底框.png", {this, &FragmentListView::mixChannelSelector}), kSwitchAt);
    chipFirstTick_ = header->add(picture("勾.png"), {.at = kSwitchAt, .visible = false});
    header->add(shadowLabel("万能碎片优先", 24, kWhite, kLowerLeft), kSwitchCaptionAt);
}

void FragmentListView::showUniversalCount() {
    chipCountLabel_->setText(fmt::format("万能碎片: {}", universalFragments()));
}

void FragmentListView::fillChipPage(PagedListView& list, int page) {
    const auto& chips = gameData.chipList;
    showPage(page, chips.size());
    RightMsg(fmt::format("所持数:{}", chips.size()));
    for (const int index : rowsOfPage(page, chips.size())) {
        const ChipItem& chip = *chips[index];
        const bool composable = isComposable(chip, universalFirst());
        // An incomplete stack gets an empty handler, so tapping its row requests nothing.
        const auto row = GLListSprite::create(
            kListRow, composable ? Handler{this, &FragmentListView::mixChipRequest} : Handler{});
        // The row carries the stack's id rather than its index, and the request finds the stack by
        // it.
        row->setTag(chip.id);
        const auto content = ChipListItemCreateor::getTopSprite(
            chip, chip.snum, {this, &FragmentListView::goHeroDetailForChip});
        content->add(picture(composable ? "可合成印章.png" : "未集齐印章.png"), kStampAt);
        list.addRow(row, content);
    }
}

void FragmentListView::mixChannelSelector() {
    chipFirstTick_->setVisible(!universalFirst());
    // The switch changes which stacks are composable, so the stamps and handlers have to be made
    // anew.
    listView->refresh();
}

void FragmentListView::mixChipRequest(Node& row) {
    const auto chip = findById(gameData.chipList, row.tag());
    // 0 goes out when the switch is off, and also when the stack is no longer in the list.
    const int powerNum = chip && universalFirst() ? universalShare(*chip) : 0;
    DataRobot::shareDataRobot().mixChip(row.tag(), powerNum, {this, &FragmentListView::mixChipFinish});
}

void FragmentListView::mixChipFinish(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    const JsonView stack = answer["chip_data"];
    // A count of 0 means the stack is used up and its record goes; otherwise the remainder
    // replaces it.
    if (stack["count"].integer() != 0) {
        gameData.editChip(stack);
    } else {
        gameData.delChip(stack["id"].integer());
    }
    gameData.addHeroList(answer["hero_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], false);

    // Reads the player's data, so it has to follow their update above.
    showUniversalCount();
    MessageBox::showMsg("提示-合成成功.png");
    listView->refreshKeepingPage(gameData.chipList.size());
}

void FragmentListView::goHeroDetailForChip(Node& icon) {
    GameKit::playClickSound();
    const auto chip = findById(gameData.chipList, icon.tag());
    if (!chip) return;
    // The header's switch is turned off separately here, and `openViewEnabled` turns it on again.
    chipSwitchButton_->setEnabled(false);
    closedViewEnabled();
    cardDetailView::openReadOnly(*this, showHeroOf(*chip), VIEW_FRAGMENTS, Z_HERO_SCREEN);
}

void FragmentListView::openViewEnabled() {
    CardListView::openViewEnabled();
    // A list may wake without ever having shown fragments, and then there is no switch.
    if (chipSwitchButton_) chipSwitchButton_->setEnabled(true);
}

void FragmentListView::setViewEnabled(bool enabled) {
    CardListView::setViewEnabled(enabled);
    setbelowMenuVisible(enabled);
    setbelowMenuEnabled(enabled);
    setUpMenuEnabled(enabled);
}

}  // namespace vaskor
