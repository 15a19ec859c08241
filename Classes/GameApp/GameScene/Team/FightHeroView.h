// The choice of an ally before a battlefield, elite or activity stage. It stays in the content layer, hidden,
// while the formation board or the ally's hero detail lies above it.
#pragma once

#include "CardListView.h"
#include "Resender.h"

namespace vaskor {

class FightHeroView : public CardListView {
public:
    // `returnTag` is the stage list that the back button leads to: VIEW_BATTLEFIELD_STAGES or
    // VIEW_ELITE_STAGES, which wait hidden in the content layer, or VIEW_ACTIVITY_STAGES, which is built
    // anew. With `activity` the fight is that of `activityId` and `activityDupId`.
    static Ref<FightHeroView> create(int returnTag, bool activity);

    FightHeroView(int stageList, bool activity) : returnTag(stageList), isActivity(activity) {}

    bool GetIn() override;
    void GetOut() override;

    // Opens the formation board with the ally whose index in `fightingFriendList` is the sender's tag.
    void MenuItemSel(Node& row);

private:
    // The stage lists leave the hub's menus working; only the bottom bar is shown, by GetIn.
    void hubOnEntry() override {}

    void heroList();
    void fillPage(PagedListView& list, int page);
    void getHeroDetailView(Node& icon);
    void returnButton();

    void RefreshButton();
    void Refresh();
    void loadfanAgin() { requestAllies(false); }
    void requestAllies(bool paid);
    void LoadFan(const Answer& answer);

    int returnTag;
    bool isActivity;
    Resender resender_;
};

}  // namespace vaskor
