// The door from a screen to the screens of later areas, whose headers it cannot include. Routes.cpp defines
// it.
#pragma once

#include <string>
#include <vector>

#include "Routes.h"
#include "ViewIds.h"

namespace vaskor {

class GlobalView;

enum BagListMode { BAG_LIST_HEROES, BAG_LIST_EQUIPMENT, BAG_LIST_ITEMS, BAG_LIST_FRAGMENTS };

namespace Routes {

// Builds the screen of that id, if it is one that needs no arguments; the caller adds it to its layer.
// Null for any other id and when building fails.
Ref<GlobalView> create(int viewId);
// The ids that `create` serves, in the order of the areas.
std::vector<int> routedViews();

// Heroes

// The bag list, switched to the mode.
Ref<GlobalView> createBagList(BagListMode mode);
// The feeding screen; without a hero the player picks one first.
Ref<GlobalView> createHeroFeeding(const Ref<HeroData>& hero);

// Team

// The stages of the battlefield area `gameData.fbMainId`, under its name.
Ref<GlobalView> createBattlefieldStages(const std::string& areaName);
// Adds the area list to the content layer, which makes way at once for the stages of `gameData.fbMainId` as
// if that area had been tapped; in the tutorial, for the first area with its step.
void reopenBattlefieldStages();

// Exploration

// The stages of the exploration area `gameData.dup_main_id`, under its name.
Ref<GlobalView> createExploreStages(const std::string& areaName);

// Contests

// The world boss, which has no view id.
Ref<GlobalView> createWorldBoss();

// Shop

// The recharge screen; its back button leads to that view, or to the shop hub for 0.
Ref<GlobalView> createRecharge(int returnViewId);

// Activities

// The activities hub, showing its first tab.
Ref<GlobalView> createActivityHub();
// The reward for the day's first login, for the dialog layer; null when it cannot be built.
Ref<Node> createFirstLoginReward();

}  // namespace Routes
}  // namespace vaskor
