// The status of a dimension gate that is being explored or whose boss can be fought: the boss, the player's
// own figures and those of all participants, and the way in.
#pragma once

#include <array>

#include "GlobalView.h"

namespace vaskor {

class GLLabelTTF;

class cheDimenBattleBeginView : public GlobalView {
public:
    // Shows the figures of the gate that was shown last, until `updateInfo` brings the boss, the participants
    // and the way in.
    static Ref<cheDimenBattleBeginView> create();

    bool GetIn() override;
    // Takes a whole answer about a gate's state.
    void updateInfo(const Answer& answer);

private:
    void addFigures();
    void addButtons();
    void showFigures();

    void refresh();
    void getDimenStateFin(const Answer& answer);
    // Both ways in ask for the state first, since the other participants move the gate on.
    void letsfight();
    void letsfightfin(const Answer& answer);
    void fightBoss(int gateId);

    Ref<Node> bossCard_;
    Ref<GLLabelTTF> nameLabel_;
    Ref<GLLabelTTF> healthLabel_;
    Ref<GLLabelTTF> difficultyLabel_;
    // The players joined, then the player's own steps, their rank, the damage and its rank.
    std::array<Ref<BitmapLabel>, 5> figureLabels_;
    Ref<Node> participants_;
    Ref<MenuItem> exploreItem_;
    Ref<MenuItem> fightItem_;
};

}  // namespace vaskor
