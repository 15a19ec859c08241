// The formation stones that friends have sent, under the player's three wishes. One button claims them all.
#pragma once

#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

class PagedListView;
struct FriendData;

class ChatPresentFromFriendView : public GlobalView {
public:
    static Ref<ChatPresentFromFriendView> create();

    bool GetIn() override;
    void onEnter() override;

private:
    void addWishSlots();
    void ChooseStone();
    void GetFriendList();
    void GetFriendListFin(const Answer& answer);
    void pullScrollViewData(PagedListView& list, int page);
    void RecStone();
    void RecStoneFin(const Answer& answer);

    void goPresentToFriend() { goTo(VIEW_STONE_GIVE); }
    void returnSel() { goTo(VIEW_SOCIAL); }

    Ref<PagedListView> giftList;  // null until the friends have arrived
    Records<FriendData> gifts;    // the friends whose stone waits
};

}  // namespace vaskor
