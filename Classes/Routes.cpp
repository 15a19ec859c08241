// Where the routes lead. This is the one file that knows the screens of every area.
#include "Routes.h"

#include "HubLayers.h"
#include "ScreenRoutes.h"
#include "ZOrders.h"
#include "bagView.h"

// Start-up

// Hub

// Heroes

// Team

// Exploration

// Contests

// Social

// Shop

// Activities

namespace vaskor::Routes {
namespace {

// What a route opens while its area is closed.
class ClosedView : public GlobalView {
public:
    bool GetIn() override {
        createInfo("敬请期待", backButton({this, &ClosedView::returnSel}));
        add(make<Label>("该功能即将开放", 32), kScreenCentre, 1);
        return true;
    }

private:
    void returnSel() {
        if (parent() == viewLayer.get().get()) {
            goTo(VIEW_MAIN);
        } else {
            GetOut();
        }
    }
};

Ref<GlobalView> closed() {
    return makeScreen<ClosedView>(TAG_VIEW_DEFAULT);
}

// The route to `Screen::create(args...)`.
template <class Screen, auto... args>
Ref<GlobalView> to() {
    return Screen::create(args...);
}

struct Route {
    int viewId;
    Ref<GlobalView> (*create)();
};

constexpr Route kRoutes[] = {
    {VIEW_BAG, to<bagView>},

    // Hub
    {VIEW_MAIN, closed},
    {VIEW_TASKS, closed},
    {VIEW_PROFILE, closed},
    {VIEW_SYSTEM, closed},
    {VIEW_SETTINGS, closed},
    {VIEW_HELP, closed},
    {VIEW_FAQ, closed},
    {VIEW_STRATEGY, closed},
    {VIEW_BIND_ACCOUNT, closed},
    {VIEW_OLD_ITEM_LIST, closed},
    {VIEW_OLD_EQUIP_LIST, closed},

    // Heroes
    {VIEW_BAG_LIST, closed},
    {VIEW_HERO_SELL, closed},
    {VIEW_EQUIP_SELL, closed},
    {VIEW_FRAGMENTS, closed},
    {VIEW_COMPOUND, closed},
    {VIEW_HANDBOOK, closed},
    {VIEW_LEARN_SKILL, closed},
    {VIEW_LEARN_SKILL_HERO, closed},

    // Team
    {VIEW_TEAM, closed},
    {VIEW_SELECT_LEADER, closed},
    {VIEW_SELECT_MEMBER, closed},
    {VIEW_FORMATIONS, closed},
    {VIEW_OLD_FORMATIONS, closed},
    {VIEW_BATTLEFIELD, closed},
    {VIEW_ELITE, closed},

    // Exploration
    {VIEW_EXPLORE, closed},
    {VIEW_EXPLORE_AREAS, closed},

    // Contests
    {VIEW_CONTEST, closed},
    {VIEW_ARENA, closed},
    {VIEW_ARENA_REWARDS, closed},
    {VIEW_TEAM_BOSS_LIST, closed},
    {VIEW_TEAM_BOSS_HEROES, closed},
    {VIEW_TEAM_BOSS_RECORDS, closed},
    {VIEW_GATE_LIST, closed},
    {VIEW_GATE_CREATE, closed},
    {VIEW_GATE_CREATE_SURE, closed},
    {VIEW_GATE_FRIENDS, closed},
    {VIEW_GATE_STATUS, closed},

    // Social
    {VIEW_SOCIAL, closed},
    {VIEW_FRIENDS, closed},
    {VIEW_FRIEND_ADD, closed},
    {VIEW_CHAT, closed},
    {VIEW_STONE_GIVE, closed},
    {VIEW_STONE_RECEIVED, closed},
    {VIEW_STONE_WISH, closed},

    // Shop
    {VIEW_STORE, closed},
    {VIEW_ITEM_SHOP, closed},
    {VIEW_INGOT_DRAW, closed},
    {VIEW_FRIENDSHIP_DRAW, closed},
    {VIEW_RECHARGE, closed},

    // Activities
    {VIEW_ACTIVITIES, closed},
    {VIEW_ACTIVITY_STAGES, closed},
};

}  // namespace

Ref<GlobalView> create(int viewId) {
    for (const Route& route : kRoutes) {
        if (route.viewId == viewId) return route.create();
    }
    log("No route leads to view {}", viewId);
    return nullptr;
}

// Start-up

Ref<Scene> startUpScene() {
    return make<Scene>();
}

void restart() {
    director().replaceScene(startUpScene());
}

// Hub

void returnedToForeground() {}

void paymentPageReturned() {}

// Heroes

Ref<GlobalView> createBagList(BagListMode) {
    return closed();
}

void openHeroDetail(Node&, const Ref<HeroData>&) {
    _MainFrameView.add(closed(), {.z = Z_HERO_DETAIL});
}

void openEquipDetail(const Ref<EquipData>&, Node&) {
    _MainFrameView.add(closed(), {.z = Z_EQUIP_DETAIL});
}

// Team

// Exploration

// Contests

// Social

// Shop

// Activities

}  // namespace vaskor::Routes
