// What the three screens of the formation stones share: their sheets, their list, and the row of a friend.
#pragma once

#include <array>
#include <string_view>

#include "Common.h"
#include "GlobalView.h"

namespace vaskor {

class PagedListView;
struct FriendData;

inline constexpr Point kStoneFriendsAt{54, 135};
inline constexpr float kBoardStoneScale = 0.6f;

// The back button of the screens that list friends, which has no pressed look.
NavButton plainBackButton(Handler handler);

// The kinds that the player wishes for, by slot; 0 for none.
std::array<int, 3> wishedStones();

void loadStoneSheets();

// The board in a friend's row.
struct FriendBoard {
    std::string_view picture;
    Point at;
    float textY;        // of the name and the level, on the board
    Point levelAnchor;  // of the level, at its point on the board
};

struct FriendRow {
    Ref<Node> companion;
    Ref<Node> board;
};

// Adds a row that takes no touches, with the friend's icon, name and level, for the caller to fill further.
FriendRow addStoneFriendRow(PagedListView& list, int index, const FriendData& player,
                            const FriendBoard& look);

}  // namespace vaskor
