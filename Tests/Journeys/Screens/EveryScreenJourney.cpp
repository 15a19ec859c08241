// Every screen that a route builds opens in the hub as the veteran, shows something, asks for no missing
// asset, and leaves the way home open. Each leaves a screenshot in shots/, for a person to look at.
#include <fmt/format.h>

#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

struct ScreenCase {
    std::string name;
    /// The screen that ends up in the content layer.
    int viewId;
    std::function<Ref<Node>()> create;
    /// A screen to open first, whose requests fill what this one shows.
    int visitFirst = 0;
};

std::vector<ScreenCase> everyScreen() {
    std::vector<ScreenCase> cases;
    for (const int viewId : Routes::routedViews()) {
        cases.push_back({fmt::format("View{}", viewId), viewId, [viewId] { return Routes::create(viewId); }});
    }
    const auto firstHero = [] { return gameData.heroList.at(0); };
    cases.push_back(
        {"BagListOfFragments", VIEW_BAG_LIST, [] { return Routes::createBagList(BAG_LIST_FRAGMENTS); }});
    cases.push_back({"Feeding", VIEW_HERO_UPGRADE, [=] { return Routes::createHeroFeeding(firstHero()); }});
    cases.push_back(
        {"FeedingWithoutAHero", VIEW_HERO_UPGRADE, [] { return Routes::createHeroFeeding(nullptr); }});
    // A stage list shows the area that the player chose last.
    cases.push_back({"BattlefieldStages", VIEW_BATTLEFIELD_STAGES,
                     [] {
                         const auto& area = gameData.dupList.at(0);
                         gameData.fbMainId = area->id;
                         return Routes::createBattlefieldStages(area->name);
                     },
                     VIEW_BATTLEFIELD});
    cases.push_back({"ExploreStages", VIEW_EXPLORE_STAGES,
                     [] {
                         const auto& area = gameData.searchDupList.at(0);
                         gameData.dup_main_id = area->id;
                         return Routes::createExploreStages(area->name);
                     },
                     VIEW_EXPLORE_AREAS});
    cases.push_back({"WorldBoss", 0, [] { return Routes::createWorldBoss(); }});
    cases.push_back({"RechargeBackToTheBag", VIEW_RECHARGE, [] { return Routes::createRecharge(VIEW_BAG); }});
    cases.push_back({"ActivityHub", VIEW_ACTIVITIES, [] { return Routes::createActivityHub(); }});
    // The activity hub leaves after the next screen has loaded its sheets, which must stay.
    cases.push_back({"StonesAfterTheActivityHub", VIEW_STONE_GIVE,
                     [] { return Routes::create(VIEW_STONE_GIVE); }, VIEW_ACTIVITIES});
    return cases;
}

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class EveryScreenJourney : public Journey, public testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreenJourney, OpensAndLeadsHome) {
    const ScreenCase& screen = GetParam();
    loginAs();
    if (screen.visitFirst != 0) {
        MainFrameScene::setContentVIew(Routes::create(screen.visitFirst));
        wait(1);
    }
    const Ref<Node> view = screen.create();
    ASSERT_TRUE(view) << "the screen could not be built";
    MainFrameScene::setContentVIew(view);
    wait(2);
    if (screen.viewId != 0) expectView(screen.viewId);
    EXPECT_FALSE(texts().empty());
    snap("screen-" + screen.name);

    // A screen that hides the bottom bar has a way back of its own; either way the map can be reached.
    while (!shows("商店按钮")) press("返回");
    press("商店按钮");
    press("探险-按钮");
    expectView(VIEW_MAIN);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenJourney, testing::ValuesIn(everyScreen()),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vaskor
