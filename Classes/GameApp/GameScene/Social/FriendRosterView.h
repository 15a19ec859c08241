// What the friend list and the list of friend requests share: the frame, the list, and the records of
// `gameData`'s friend list sorted into friends and requests.
#pragma once

#include <optional>
#include <vector>

#include "FriendData.h"
#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class FriendRosterView : public GlobalView {
public:
    // Sorts the records anew.
    virtual void updateArr();
    // Removes from `gameData`'s friend list the first record of that player, and of that FriendState if one
    // is given.
    static void forget(int playerId, std::optional<int> state = {});

protected:
    // The frame, whose back button leads to the social hub, with the friend pack's sheet.
    void addFrame();
    // The empty list.
    void addList();
    // The row of a player, which takes touches only along the list's window.
    static Ref<Node> playerRow(const FriendData& player, Size listSize, Handler onTap = {});

    Ref<PagedListView> listView;
    std::vector<Ref<FriendData>> friends;
    std::vector<Ref<FriendData>> requests;
};

}  // namespace vaskor
