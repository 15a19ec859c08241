// The choice of up to five friends to invite to a new dimension gate. Confirming writes `gateInviteList`.
#pragma once

#include "FriendData.h"
#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

class PagedListView;

class cheDimeMWChoosePlayerView : public GlobalView {
public:
    static Ref<cheDimeMWChoosePlayerView> create();

    bool GetIn() override;

private:
    void addHint();
    void GetFriendList();
    void GetFriendListFin(const Answer& answer);
    void pullScrollViewData(PagedListView& pages, int page);
    void SetPlayer(Node& row);
    // Disables the unticked rows of the shown page while the choice is full.
    void checkUpPlayerCount();
    void submitPlayer();

    Ref<PagedListView> list_;
    Records<FriendData> friends_;
    Records<FriendData> chosen_;  // in the order of choosing
};

}  // namespace vaskor
