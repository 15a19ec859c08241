// The team overview behind the hub's team tab: leader and members, the leadership in use, the formation and
// the leader's skill. It never refreshes itself; the screens that change the team build a new one.
#pragma once

#include "GlobalView.h"

namespace vaskor {

struct HeroData;

// The slots after it, up to 4, hold the members.
constexpr int TEAM_SLOT_LEADER = 0;

class MainHeroView : public GlobalView {
public:
    static Ref<MainHeroView> create();

    bool GetIn() override;

    // Opens the leader or the member choice, by the slot that is the sender's tag.
    void chooseHeroLayer(Node& slot);

private:
    void addRoster();
    void addLeaderPanel();
    void addFormation();
    void showTeamHeadCase();

    void chooseZhenFa();
    void goLearningSkill();

    Ref<HeroData> leaderHero;  // null for a team without one
    Ref<Node> leaderPanel;
};

}  // namespace vaskor
