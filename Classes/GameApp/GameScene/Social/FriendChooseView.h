// The friend menu: a popup over the whole hub from which the player duels a friend, receives or gives
// stamina, writes to the friend, or ends the friendship.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class FirendsView;
struct FriendData;

class FriendChooseView : public GlobalView {
public:
    // `list` is refreshed after an action that changes it.
    static Ref<FriendChooseView> create(Ref<FriendData> player, FirendsView& list);

    FriendChooseView(Ref<FriendData> player, FirendsView& list);

    bool GetIn() override;

private:
    void addPortrait(Node& modal);
    void addButtons(Node& modal, Menu& menu);

    void pvpfriend();
    void MenuSel(Node& sender);
    void returnSel();

    // The two stamina handlers bear each other's names: this one follows the receipt,
    void presentStrengthFinish(const Answer& answer);
    // and this one the gift.
    void acceptStrengthFinish(const Answer& answer);
    void acceptPhyOk();
    void openChat();
    void deleteFriend();
    void deleteFriendFinish(const Answer& answer);

    Ref<FriendData> friend_;
    WeakRef<FirendsView> parentList;
};

}  // namespace vaskor
