// The status of a dimension gate that is being explored or whose boss can be fought: the boss, the player's
// own figures and those of all participants, and the way in.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class cheDimenBattleBeginView : public GlobalView {
public:
    // Shows the gate that was shown last, until `updateInfo` brings another.
    static Ref<cheDimenBattleBeginView> create();

    bool GetIn() override;
    // Takes a whole answer about a gate's state.
    void updateInfo(const Answer& answer);

private:
    void addButtons();
    void redraw();

    void refresh();
    void getDimenStateFin(const Answer& answer);
    // Both ways in ask for the state first, since the other participants move the gate on.
    void letsfight();
    void letsfightfin(const Answer& answer);
    void fightBoss(int gateId);

    Ref<Node> figures_;
    Ref<MenuItem> exploreItem_;
    Ref<MenuItem> fightItem_;
};

}  // namespace vaskor
