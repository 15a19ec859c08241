// The add-friend screen: a search by the id that players are shown, above the requests that wait for an
// answer.
#pragma once

#include "FriendRosterView.h"
#include "engine/EditBox.h"

namespace vaskor {

class FriendAddView : public FriendRosterView {
public:
    static Ref<FriendAddView> create();

    bool GetIn() override;
    // The found player's panel lies on the hub's message layer, and its buttons answer to this screen alone.
    void onExit() override;
    // Also keeps the hub's badge in step with the requests.
    void updateArr() override;

private:
    void addSearchPanel();

    // The requests
    void GetFriendListFin(const Answer& answer);
    void pullScrollViewDataForAddFirends(PagedListView& list, int page);
    void refreshList();
    void agreeFriend(Node& sender);
    void agreeFriendFinish(const Answer& answer);
    void rejectFriend(Node& sender);
    void rejectFriendFinish(const Answer& answer);

    // The search
    void FindFriend();
    void FindFriendFin(const Answer& answer);
    void showFoundPlayer(JsonView player);
    void AddFriend(Node& sender);
    void AddFriendFin(const Answer& answer);
    void CloseAddFriend();

    // Shows a box, and keeps the input out of sight until it is closed.
    void tell(const std::string& text);
    void msgEnd();

    Ref<EditBox> idInput;
};

}  // namespace vaskor
