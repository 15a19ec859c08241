/*
 * Lists the player's friends with ticks and hands the ticked ones back to the gate confirmation.
 * The answer to the friend request fills friends_, whose indices tag the rows, and chosen_ gathers
 * the ticked entries across pages. Nothing reaches gameData.gateInviteList before submitPlayer, so
 * going back leaves the earlier choice as it was.
 */
#include "cheDimeMWChoosePlayerView.h"

#include <algorithm>

#include "DataRobot.h"
#include "GCFriendListChooseItem.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimeCreateSure.h"
#include "friendsListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 130, 538, 500};
constexpr Point kHintFrameAt{320, 695};
constexpr Point kHintAt{240, 686};
constexpr Point kConfirmAt{506, 682};
// The hint in addHint spells out the same number, so the two must change together.
constexpr std::size_t kMaxInvitees = 5;

// Compares by player_id, not by record, because createFriendList may have made new records since
// the invitees were stored.
bool holds(const Records<FriendData>& players, const FriendData& wanted) {
    return std::ranges::any_of(players,
                               [&](const auto& player) { return player->player_id == wanted.player_id; });
}

}  // namespace

Ref<cheDimeMWChoosePlayerView> cheDimeMWChoosePlayerView::create() {
    return makeScreen<cheDimeMWChoosePlayerView>(VIEW_GATE_FRIENDS);
}

bool cheDimeMWChoosePlayerView::GetIn() {
    createInfo("选择队友title.png", backTo(VIEW_GATE_CREATE_SURE));
    list_ = addPagedList(*this, kListWindow.origin);
    GetFriendList();
    addHint();
    return true;
}

void cheDimeMWChoosePlayerView::addHint() {
    loadSheet("res.friend");
    add(picture("阵法石列表上框.png"), kHintFrameAt);
    add(outlinedLabel("最多可以选择5个参战玩家哦！", 26), kHintAt);
    add(GLSprite::create("确认黄按钮1.png", "确认黄按钮2.png",
                         {this, &cheDimeMWChoosePlayerView::submitPlayer}),
        kConfirmAt, 4);
}

void cheDimeMWChoosePlayerView::GetFriendList() {
    DataRobot::shareDataRobot().friendlist({this, &cheDimeMWChoosePlayerView::GetFriendListFin});
}

void cheDimeMWChoosePlayerView::GetFriendListFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    gameData.createFriendList(answer["friend_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], false);
    for (const auto& player : gameData.friendList) {
        // The list also holds requests that wait for an answer.
        if (player->state != FRIEND_STATE_FRIEND) continue;
        friends_.push_back(player);
        // Ticks the earlier invitees again, in the order of the friend list. One who is no longer
        // a friend never gets here and so drops out of the choice.
        if (holds(gameData.gateInviteList, *player)) chosen_.push_back(player);
    }
    list_->setAsc();
    list_->BindSelector(kListWindow.size, friends_.size(),
                        {this, &cheDimeMWChoosePlayerView::pullScrollViewData});
}

void cheDimeMWChoosePlayerView::pullScrollViewData(PagedListView& pages, int page) {
    showPage(page, friends_.size());
    showHeld(friends_.size(), gameData.playerData.friend_limit);
    for (const int index : rowsOfPage(page, friends_.size())) {
        const FriendData& player = *friends_[index];
        const auto row =
            GCFriendListChooseItem::create(player.five_e, {this, &cheDimeMWChoosePlayerView::SetPlayer});
        // SetPlayer finds the friend by this index into friends_, so friends_ must not be
        // reordered while rows are shown.
        row->setTag(index);
        row->setListRect(kListWindow);
        row->setSelect(holds(chosen_, player));
        pages.addRow(row, friendsListItemCreateor::getTopSprite(player));
    }
    // The rows of this page are new, so the limit has to be applied to them afresh.
    checkUpPlayerCount();
}

void cheDimeMWChoosePlayerView::SetPlayer(Node& row) {
    const Ref<FriendData>& player = friends_.at(row.tag());
    if (SelectorRow::isTicked(row)) {
        chosen_.push_back(player);
    } else {
        // Finds the entry because chosen_ takes its records from friends_ alone, never from the
        // old gateInviteList.
        std::erase(chosen_, player);
    }
    checkUpPlayerCount();
}

void cheDimeMWChoosePlayerView::checkUpPlayerCount() {
    for (const auto& item : list_->rowItems) {
        auto& row = static_cast<SelectorRow&>(*item);
        // Ticked rows stay enabled so that a full choice can still be changed. With 4 chosen every
        // row is enabled; with 5 only the ticked ones are, and unticking one frees the rest.
        row.setEnable(row.selected() || chosen_.size() < kMaxInvitees);
    }
}

void cheDimeMWChoosePlayerView::submitPlayer() {
    GameKit::playClickSound();
    gameData.gateInviteList = chosen_;
    // Makes the confirmation open with "all friends" off, even if nobody was ticked.
    gameData.gateInviteesChosen = true;
    replaceWith(cheDimeCreateSure::create());
}

}  // namespace vaskor
