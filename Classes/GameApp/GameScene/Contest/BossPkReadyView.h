// The preparation for a team boss: the boss, the boss team of up to nine heroes and the card groups that it
// completes. It stands on the hub layer. The server has no such battle, so the start button does nothing.
#pragma once

#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

struct HeroData;
struct _MCardGroup;

inline constexpr int kBossTeamSize = 9;
// Of the team-boss screens that stand on the hub layer.
inline constexpr int kBossScreenZ = 9;

class BossPkReadyView : public GlobalView {
public:
    // Null without a boss.
    static Ref<BossPkReadyView> create(Ref<HeroData> boss);
    static void openInPlaceOf(GlobalView& screen, Ref<HeroData> boss);

    explicit BossPkReadyView(Ref<HeroData> boss) : hero(std::move(boss)) {}

    bool GetIn() override;

private:
    void addButtons();
    void addBoss();
    void showgroupHero();
    void addTotals();

    void returnSel();
    void showFirendNote();
    void chooseHeros();

    void chooseGroup();
    void subimtGroup(Node& choice);
    void markHeroForGroup(int groupId);
    void markHero(const HeroData& member);

    Ref<HeroData> hero;  // shown as the boss
    Records<_MCardGroup> groups;
    Ref<Node> iconHolder;
    Ref<Node> markLayer;
};

}  // namespace vaskor
