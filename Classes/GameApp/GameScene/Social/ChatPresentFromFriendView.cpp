/*
 * Lays out the received-stones screen and then asks the server for the friends, so the fixed art
 * and the wish slots stand before a row arrives. The answer first goes into the shared
 * gameData.friendList. `gifts` is then cut from it, and the paged list draws its rows from `gifts`
 * by index. A claim empties both places: it zeroes the stones in the shared records and clears
 * `gifts`, then has the list counted again.
 */
#include "ChatPresentFromFriendView.h"

#include "CatalogueTables.h"
#include "DataRobot.h"
#include "FormationArt.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Payload.h"
#include "StoneRows.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTopFrameAt{320, 651};
constexpr Point kCaptionAt{150, 693};
constexpr Point kSlotsAt[] = {{98, 630}, {208, 630}, {318, 630}};
constexpr Point kClaimAt{498.5, 627};
constexpr Size kListSize{538, 410};

constexpr FriendBoard kBoard{"好友赠予木板内容.png", {250, 68}, 57, kCentred};
constexpr Point kSentStoneAt{162, 26};  // on the board

constexpr ButtonArt kClaimButton{"一键领取黄按钮1.png", "一键领取黄按钮2.png"};

}  // namespace

Ref<ChatPresentFromFriendView> ChatPresentFromFriendView::create() {
    return makeScreen<ChatPresentFromFriendView>(VIEW_STONE_RECEIVED);
}

bool ChatPresentFromFriendView::GetIn() {
    createInfo("好友赠予title.png", plainBackButton({this, &ChatPresentFromFriendView::returnSel}),
               navButton("赠送按钮", {this, &ChatPresentFromFriendView::goPresentToFriend}));
    loadStoneSheets();
    add(picture("好友赠予框.png"), kTopFrameAt);
    add(picture("我需要的材料.png"), kCaptionAt, 2);
    addWishSlots();
    add(GLSprite::create(kClaimButton, {this, &ChatPresentFromFriendView::RecStone}), kClaimAt, 4);
    GetFriendList();
    return true;
}

void ChatPresentFromFriendView::onEnter() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    GlobalView::onEnter();
}

void ChatPresentFromFriendView::addWishSlots() {
    const auto wishes = wishedStones();
    for (std::size_t slot = 0; slot < wishes.size(); ++slot) {
        add(GLSprite::create("阵法石添加框.png", {this, &ChatPresentFromFriendView::ChooseStone}),
            kSlotsAt[slot], 4);
        // A slot keeps its bare frame when its wish is 0 or its id is not in the stone table. The
        // frame is still a button, so an empty slot leads to the wish screen as well.
        if (wishes[slot] > 0 && findById(ChatStone::shareChatStone().getArray(), wishes[slot])) {
            addFramedStone(*this, wishes[slot], kSlotsAt[slot]);
        }
    }
}

void ChatPresentFromFriendView::ChooseStone() {
    GameKit::playClickSound();
    goTo(VIEW_STONE_WISH);
}

void ChatPresentFromFriendView::GetFriendList() {
    DataRobot::shareDataRobot().formfriendlist({this, &ChatPresentFromFriendView::GetFriendListFin});
}

void ChatPresentFromFriendView::GetFriendListFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // This comes before the check for a running screen, so the shared list is renewed even when
    // the player has already moved on.
    if (answer.ok()) gameData.createFriendList(answer["friend_data"]);
    // The screen that follows has dropped this one's sheet, which the rows are cut from.
    if (!running()) return;
    if (!answer.ok()) return showRefusal(answer);
    gifts = gameData.friendList;
    // Erasing here shortens this screen's own selection, while gameData.friendList keeps its
    // entries for others to use. A friend with stone 0, or a record in another state than friend,
    // gets no row.
    std::erase_if(
        gifts, [](const auto& player) { return player->state != FRIEND_STATE_FRIEND || player->stone <= 0; });
    giftList = addPagedList(*this, kStoneFriendsAt);
    // `gifts` must be filled and filtered by now, because both the row count and the row builder
    // rely on it.
    giftList->BindSelector(kListSize, gifts.size(), {this, &ChatPresentFromFriendView::pullScrollViewData});
}

void ChatPresentFromFriendView::pullScrollViewData(PagedListView& list, int page) {
    list.SetCanRollPage(true);
    showPage(page, gifts.size());
    for (const int index : rowsOfPage(page, gifts.size())) {
        const FriendData& sender = *gifts[index];
        addStoneFriendRow(list, index, sender, kBoard)
            .board->add(stonePicture(sender.stone), {.at = kSentStoneAt, .scale = kBoardStoneScale});
    }
}

void ChatPresentFromFriendView::RecStone() {
    DataRobot::shareDataRobot().RecStone({this, &ChatPresentFromFriendView::RecStoneFin});
}

void ChatPresentFromFriendView::RecStoneFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (!answer.ok()) return showRefusal(answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    MessageBox::showMsg("提示-领取阵法石成功.png");
    // This covers the whole shared list, not just `gifts`, so filtering it again by `stone > 0`
    // finds nothing until the server sends new stones.
    for (const auto& player : gameData.friendList) player->stone = 0;
    gifts.clear();
    // Counted again: no sender is left on any page, so none is left to turn to.
    if (giftList) giftList->refresh(gifts.size());
}

}  // namespace vaskor
