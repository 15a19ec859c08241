// Giving formation stones: the player picks a kind and sends it to one friend or to all who have had none
// today. Each row shows what that friend wishes for.
#pragma once

#include <string>
#include <vector>

#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

class GLSprite;
class PagedListView;
struct FriendData;

class ChatPresentToFriendView : public GlobalView {
public:
    static Ref<ChatPresentToFriendView> create();

    bool GetIn() override;
    void onEnter() override;

private:
    void addStoneStrip();
    void setStone(Node& chosen);
    void GetFriendList();
    void GetFriendListFin(const Answer& answer);
    void pullScrollViewData(PagedListView& list, int page);

    void GiveOneStone(Node& sender);
    void GiveStone();
    void giveTo(const std::string& playerIds);
    void GiveStoneFin(const Answer& answer);
    void returnSel() { goTo(VIEW_STONE_RECEIVED); }

    int chosenStone = 0;
    Ref<PagedListView> giveList;  // null until the friends have arrived
    std::vector<Ref<GLSprite>> stoneButtons;
    Records<FriendData> recipients;
};

}  // namespace vaskor
