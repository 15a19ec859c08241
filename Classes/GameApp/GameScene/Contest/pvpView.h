// The arena: the player's own standing above the opponents that the server offers. A tap on one leads to the
// formation board, for ingots once the day's free challenges are used up.
#pragma once

#include "GlobalView.h"
#include "PvpPlayerData.h"
#include "Resender.h"

namespace vaskor {

class PagedListView;

class pvpView : public GlobalView {
public:
    static Ref<pvpView> create();

    bool GetIn() override;
    void onEnter() override;

    // The arena sleeps under the list of its rewards.
    void closeViewEnabled() { setAwake(false); }
    void openViewEnabled() { setAwake(true); }

private:
    void addStanding();
    void setAwake(bool awake);
    void goAwardView();

    void requestList();
    void getPvpListFinish(const Answer& answer);
    void pullScrollViewDataForpvp(PagedListView& list, int page);

    void selectPlayer(Node& row);
    void useingotpvp();
    void useingotpvpfin(const Answer& answer);

    Ref<Label> challengesLabel;
    Ref<Label> rankLabel;
    Ref<Label> fightValLabel;
    Ref<PagedListView> opponentList;
    Records<PvpPlayerData> opponents;
    WeakRef<Node> selectedRow;  // the opponent for whom a challenge is being bought
    Resender resender_;
};

}  // namespace vaskor
