// Where the routes lead. This is the one file that knows the screens of every area.
#include "Routes.h"

#include "HubLayers.h"
#include "ScreenRoutes.h"
#include "ZOrders.h"
#include "bagView.h"

// Start-up
#include "UpdateScene.h"

// Hub
#include "BlankListView.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "SystemPageView.h"
#include "systemSelView.h"
#include "systemSetAccountsView.h"
#include "systemView.h"
#include "taskView.h"

// Heroes
#include "ChipCompoundView.h"
#include "EquipDetailView.h"
#include "EquipScaleView.h"
#include "HeroHandbookView.h"
#include "HeroScaleView.h"
#include "HeroUpgradeView.h"
#include "LearningSkillChooseHeroView.h"
#include "LearningSkillView.h"
#include "cardDetailView.h"
#include "chipView.h"
#include "heroView.h"

// Team
#include "EliteView.h"
#include "FBView.h"
#include "FBdetailListView.h"
#include "MainHeroView.h"
#include "SelectLeaderView.h"
#include "SelectMemberView.h"
#include "TroopsListView.h"
#include "TroopsView.h"

// Exploration
#include "SearchDetailListView.h"
#include "SearchListView.h"
#include "SearchView.h"

// Contests
#include "BossListView.h"
#include "CHEView.h"
#include "PVPAwardView.h"
#include "RiskPKBOSS.h"
#include "cheDimeCreateSure.h"
#include "cheDimeMWChoosePlayerView.h"
#include "cheDimenBattleBeginView.h"
#include "cheDimensionCreateView.h"
#include "cheDimensionView.h"
#include "pvpView.h"

// Social
#include "ChatChooseStoneView.h"
#include "ChatMainView.h"
#include "ChatPresentFromFriendView.h"
#include "ChatPresentToFriendView.h"
#include "FirendsView.h"
#include "FriendAddView.h"
#include "SocialView.h"

// Shop
#include "StoreMainView.h"
#include "storeCreditViewKpHub.h"
#include "storeFanPointGetCard.h"
#include "storeMoneyGetCard.h"
#include "storeView.h"

// Activities
#include "FirstContinueLandingLayer.h"
#include "RiskMainView.h"
#include "activityDetailsView.h"

namespace vaskor::Routes {
namespace {

// The route to `Screen::create(args...)`.
template <class Screen, auto... args>
Ref<GlobalView> to() {
    return Screen::create(args...);
}

// The activity hub on the tab `riskViewId`.
Ref<GlobalView> backToActivityHub() {
    const auto hub = RiskMainView::create();
    hub->returnViewSel();
    return hub;
}

struct Route {
    int viewId;
    Ref<GlobalView> (*create)();
};

constexpr Route kRoutes[] = {
    {VIEW_BAG, to<bagView>},

    // Hub
    {VIEW_MAIN, to<MainView>},
    {VIEW_TASKS, to<taskView>},
    {VIEW_SYSTEM, to<systemView>},
    {VIEW_SETTINGS, to<systemSelView>},
    {VIEW_HELP, to<systemHelpView>},
    {VIEW_FAQ, to<systemFAQView>},
    {VIEW_STRATEGY, to<systemStrategyView>},
    {VIEW_BIND_ACCOUNT, to<systemSetAccountsView>},
    {VIEW_OLD_ITEM_LIST, to<MaindjView>},
    {VIEW_OLD_EQUIP_LIST, to<MainzbView>},

    // Heroes
    {VIEW_BAG_LIST, to<heroView>},
    {VIEW_HERO_SELL, to<HeroScaleView>},
    {VIEW_EQUIP_SELL, to<EquipScaleView>},
    {VIEW_FRAGMENTS, to<chipView>},
    {VIEW_COMPOUND, to<ChipCompoundView>},
    {VIEW_HANDBOOK, to<HeroHandbookView>},
    {VIEW_LEARN_SKILL, to<LearningSkillView>},
    {VIEW_LEARN_SKILL_HERO, to<LearningSkillChooseHeroView>},

    // Team
    {VIEW_TEAM, to<MainHeroView>},
    {VIEW_SELECT_LEADER, to<SelectLeaderView>},
    {VIEW_SELECT_MEMBER, to<SelectMemberView>},
    {VIEW_FORMATIONS, to<TroopsListView>},
    {VIEW_OLD_FORMATIONS, to<TroopsView>},
    {VIEW_BATTLEFIELD, to<FBView>},
    {VIEW_ELITE, to<EliteView>},

    // Exploration
    {VIEW_EXPLORE, to<SearchView>},
    {VIEW_EXPLORE_AREAS, to<SearchListView>},

    // Contests
    {VIEW_CONTEST, to<CHEView>},
    {VIEW_ARENA, to<pvpView>},
    {VIEW_ARENA_REWARDS, to<PVPAwardView>},
    {VIEW_TEAM_BOSS_LIST, to<BossListView>},
    {VIEW_GATE_LIST, to<cheDimensionView>},
    {VIEW_GATE_CREATE, to<cheDimensionCreateView>},
    {VIEW_GATE_CREATE_SURE, to<cheDimeCreateSure>},
    {VIEW_GATE_FRIENDS, to<cheDimeMWChoosePlayerView>},
    {VIEW_GATE_STATUS, to<cheDimenBattleBeginView>},

    // Social
    {VIEW_SOCIAL, to<ChatMainView>},
    {VIEW_FRIENDS, to<FirendsView>},
    {VIEW_FRIEND_ADD, to<FriendAddView>},
    {VIEW_CHAT, to<SocialView>},
    {VIEW_STONE_GIVE, to<ChatPresentToFriendView>},
    {VIEW_STONE_RECEIVED, to<ChatPresentFromFriendView>},
    {VIEW_STONE_WISH, to<ChatChooseStoneView>},

    // Shop
    {VIEW_STORE, to<StoreMainView>},
    {VIEW_ITEM_SHOP, to<storeView>},
    {VIEW_INGOT_DRAW, to<storeMoneyGetCard>},
    {VIEW_FRIENDSHIP_DRAW, to<storeFanPointGetCard>},
    {VIEW_RECHARGE, to<storeCreditViewKpHub>},

    // Activities
    {VIEW_ACTIVITIES, backToActivityHub},
    {VIEW_ACTIVITY_STAGES, to<activityDetailsView>},
};

}  // namespace

Ref<GlobalView> create(int viewId) {
    for (const Route& route : kRoutes) {
        if (route.viewId == viewId) return route.create();
    }
    log("No route leads to view {}", viewId);
    return nullptr;
}

std::vector<int> routedViews() {
    std::vector<int> views;
    for (const Route& route : kRoutes) views.push_back(route.viewId);
    return views;
}

// Start-up

Ref<Scene> startUpScene() {
    return UpdateScene::scene();
}

void restart() {
    director().replaceScene(startUpScene());
}

// Hub

void returnedToForeground() {
    MainFrameScene::updateWithComeback();
}

void paymentPageReturned() {
    MainFrameScene::alipayReturnBack();
}

// Heroes

Ref<GlobalView> createHeroFeeding(const Ref<HeroData>& hero) {
    return HeroUpgradeView::create(hero);
}

Ref<GlobalView> createBagList(BagListMode mode) {
    const auto list = heroView::create();
    // A new list shows the heroes already.
    if (mode != BAG_LIST_HEROES) list->setView(mode);
    return list;
}

void openHeroDetail(Node& caller, const Ref<HeroData>& hero) {
    cardDetailView::openReadOnly(caller, hero);
}

void openEquipDetail(const Ref<EquipData>& equipment, Node& opener) {
    _MainFrameView.add(EquipDetailView::create(equipment, opener), {.z = Z_EQUIP_DETAIL});
}

// Team

Ref<GlobalView> createBattlefieldStages(const std::string& areaName) {
    return FBdetailListView::create(areaName);
}

void reopenBattlefieldStages() {
    viewLayer.add(FBView::create())->openChosenArea();
}

// Exploration

Ref<GlobalView> createExploreStages(const std::string& areaName) {
    return SearchDetailListView::create(areaName);
}

// Contests

Ref<GlobalView> createWorldBoss() {
    return RiskPKBOSS::create();
}

// Shop

Ref<GlobalView> createRecharge(int returnViewId) {
    const auto recharge = storeCreditViewKpHub::create();
    recharge->returnViewId = returnViewId;
    return recharge;
}

// Activities

Ref<GlobalView> createActivityHub() {
    const auto hub = RiskMainView::create();
    hub->originalView();
    return hub;
}

Ref<Node> createFirstLoginReward() {
    return FirstContinueLandingLayer::create();
}

}  // namespace vaskor::Routes
