/*
 * Sorts the game data's friend records by state into two lists, which share the records with it,
 * and builds the frame, list and rows to show them. `forget` touches only the game data, so
 * `friends` and `requests` keep an erased record until `updateArr` runs again.
 */
#include "FriendRosterView.h"

#include <algorithm>

#include "GCFriendsListSelectorItem.h"
#include "GameData.h"
#include "PagedListView.h"
#include "Sheets.h"

namespace vaskor {
namespace {

constexpr Point kListAt{54, 135};
constexpr Point kTouchAreaAt{54, 130};

}  // namespace

void FriendRosterView::updateArr() {
    friends.clear();
    requests.clear();
    for (const auto& record : gameData.getFriendList()) {
        if (record->state == FRIEND_STATE_FRIEND) friends.push_back(record);
        if (record->state == FRIEND_STATE_REQUEST) requests.push_back(record);
    }
}

void FriendRosterView::addFrame() {
    createInfo("好友title.png", backTo(VIEW_SOCIAL), {}, VIEW_STYLE_FRAME_ALT);
    loadSheet("res.friend");
}

void FriendRosterView::addList() {
    listView = addPagedList(*this, kListAt);
}

Ref<Node> FriendRosterView::playerRow(const FriendData& player, Size listSize, Handler onTap) {
    auto row = GCFriendsListSelectorItem::create(player.five_e, std::move(onTap));
    row->setListRect({kTouchAreaAt, listSize});
    return row;
}

void FriendRosterView::forget(int playerId, std::optional<int> state) {
    auto& records = gameData.friendList;
    const auto found = std::ranges::find_if(records, [&](const auto& record) {
        return record->player_id == playerId && (!state || record->state == *state);
    });
    // For an unknown player `found` is the end iterator, which must not be erased; the list then
    // stays as it is.
    if (found != records.end()) records.erase(found);
}

}  // namespace vaskor
