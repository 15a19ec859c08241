/*
 * Lets the player tick stones in a paged list and sends the ticked ones to the server as wishes.
 * chosenStones is the state that the steps share: the stored wishes fill it, taps change it, and
 * each page reads it to set its ticks. PlayerData changes only once the server has accepted the
 * wishes.
 */
#include "ChatChooseStoneView.h"

#include "DataRobot.h"
#include "FormationArt.h"
#include "GCListSpriteSelectorItem.h"
#include "GameData.h"
#include "GameKit.h"
#include "PagedListView.h"
#include "Payload.h"
#include "StoneRows.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTopFrameAt{320, 701};
constexpr Point kPromptAt{240, 686};
constexpr Point kConfirmAt{506, 682};
constexpr Rect kListWindow{54, 130, 538, 500};

// In a row
constexpr Point kStoneAt{47, 59};
constexpr Point kBoardAt{230, 58};
constexpr Point kNameAt{115, 73};
constexpr Point kCountEndsAt{300, 35};

constexpr ButtonArt kConfirmButton{"确认黄按钮1.png", "确认黄按钮2.png"};

Ref<Node> contentOf(const _ChatStone& stone) {
    auto content = make<Sprite>();
    content->add(picture("阵法石底框.png"), kStoneAt);
    content->add(stonePicture(stone.id), kStoneAt);
    content->add(picture("阵法石列表木板内容.png"), kBoardAt);
    content->add(shadowLabel(stone.name, 26, kWhite, kMiddleLeft), kNameAt);
    content->add(bitmapLabel(std::to_string(gameData.playerData.stones(stone.id))),
                 {.at = kCountEndsAt, .anchor = kMiddleRight});
    return content;
}

}  // namespace

Ref<ChatChooseStoneView> ChatChooseStoneView::create() {
    return makeScreen<ChatChooseStoneView>(VIEW_STONE_WISH);
}

bool ChatChooseStoneView::GetIn() {
    createInfo("阵法石title.png", backButton({this, &ChatChooseStoneView::returnSel}));
    loadStoneSheets();
    add(picture("阵法石列表上框.png"), kTopFrameAt);
    add(outlinedLabel("请选择你希望好友赠送的阵法石", 24), kPromptAt);
    add(GLSprite::create(kConfirmButton, {this, &ChatChooseStoneView::SetStone}), kConfirmAt, 4);

    allStones = ChatStone::shareChatStone().getArray();
    // Has to come before the list is bound, because the page callback ticks its rows from
    // chosenStones.
    chooseStoredWishes();
    // Kept in the member before BindSelector is called, because the page callback ends in
    // checkUpStoneCount, which goes through stoneList.
    stoneList = addPagedList(*this, kListWindow.origin);
    stoneList->BindSelector(kListWindow.size, allStones.size(),
                            {this, &ChatChooseStoneView::pullScrollViewData});
    return true;
}

void ChatChooseStoneView::chooseStoredWishes() {
    // The stones form the outer loop, so the wishes enter in the order of allStones and not as
    // they were stored. Wishes 5 and 2 become 2 and 5 if stone 2 is listed first.
    for (const auto& stone : allStones) {
        for (const int wish : wishedStones()) {
            if (wish == stone->id) chosenStones.push_back(stone);
        }
    }
}

void ChatChooseStoneView::pullScrollViewData(PagedListView& list, int page) {
    for (const int index : rowsOfPage(page, allStones.size())) {
        const auto& stone = allStones[index];
        const auto row = GCListSpriteSelectorItem::create({this, &ChatChooseStoneView::chooseStone});
        // The index in allStones and not the stone's id; chooseStone uses it as a subscript.
        row->setTag(index);
        row->setListRect(kListWindow);
        row->setSelect(findById(chosenStones, stone->id) != nullptr);
        list.addRow(row, contentOf(*stone));
    }
    // The new rows need the limit as well: with three stones already chosen, the unticked ones
    // among them must be disabled.
    checkUpStoneCount();
}

void ChatChooseStoneView::chooseStone(Node& row) {
    const auto& stone = allStones[row.tag()];
    if (SelectorRow::isTicked(row)) {
        chosenStones.push_back(stone);
    } else {
        // Compares references, not ids. That works because chosenStones is filled from the very
        // records of allStones.
        std::erase(chosenStones, stone);
    }
    checkUpStoneCount();
}

void ChatChooseStoneView::checkUpStoneCount() {
    for (const auto& item : stoneList->rowItems) {
        const auto row = std::static_pointer_cast<SelectorRow>(item);
        // A ticked row stays enabled so that it can be unticked at the limit. With three chosen
        // the other rows are off; unticking one leaves two and turns them on again.
        row->setEnable(row->selected() || chosenStones.size() < kMaxWishes);
    }
}

void ChatChooseStoneView::SetStone() {
    GameKit::playClickSound();
    // Starts as zeros, so two chosen stones are sent with 0, for none, as the third wish.
    Wishes wishes{};
    for (std::size_t index = 0; index < std::min(kMaxWishes, chosenStones.size()); ++index) {
        wishes[index] = chosenStones[index]->id;
    }
    // The callback holds its own copy of the wishes, so SetStoneFin stores what was sent even if
    // the ticks have changed by then.
    DataRobot::shareDataRobot().SetNeedStone(
        wishes[0], wishes[1], wishes[2],
        {this, [this, wishes](const Answer& answer) { SetStoneFin(answer, wishes); }});
}

void ChatChooseStoneView::SetStoneFin(const Answer& answer, const Wishes& sent) {
    logLine(Payload::forLog(answer.json().raw()));
    // After a failure the stored wishes stay as they were and the screen remains open with its
    // ticks.
    if (!answer.ok()) return log("The wished stones were not saved: {}", answer.msg());
    PlayerData& player = gameData.playerData;
    player.need_stone1 = sent[0];
    player.need_stone2 = sent[1];
    player.need_stone3 = sent[2];
    goTo(VIEW_STONE_RECEIVED);
}

}  // namespace vaskor
