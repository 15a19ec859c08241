// The hub's three switches as each screen of the team, heroes, exploration and contest areas enters: the
// bottom bar shown, its tabs on, the system button on. A screen sets only those that it names; the others
// stay as the last screen left them.
#include "BossBattleNoteView.h"
#include "BossChooseHeros.h"
#include "BossListView.h"
#include "BossPkReadyView.h"
#include "EquipSelector.h"
#include "FightHeroView.h"
#include "GameData.h"
#include "HeroEvolveView.h"
#include "HeroUpgradeChooseHero.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "ScreenRoutes.h"
#include "SureFormationView.h"
#include "TroopsDetailView.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

using SwitchesJourney = Journey;

// What a screen does with one switch as it is built and enters.
enum class Sets { Leaves, On, Off };

struct Screen {
    const char* name;
    std::function<Ref<Node>()> create;
    Sets bar, tabs, systemButton;
};

Ref<HeroData> firstHero() {
    return gameData.heroList.at(0);
}

std::vector<Screen> screens() {
    using enum Sets;
    const auto route = [](int viewId) { return [viewId] { return Ref<Node>(Routes::create(viewId)); }; };
    const auto node = [](auto create) { return [create] { return Ref<Node>(create()); }; };
    return {
        // The card lists, through their entry
        {"bag", route(VIEW_BAG), On, On, On},
        {"bag list", route(VIEW_BAG_LIST), On, On, On},
        {"fragments", route(VIEW_FRAGMENTS), Leaves, On, On},
        {"hero sale", route(VIEW_HERO_SELL), Off, Leaves, On},
        {"equipment sale", route(VIEW_EQUIP_SELL), Off, Leaves, On},
        {"handbook", route(VIEW_HANDBOOK), On, On, On},
        {"arena rewards", route(VIEW_ARENA_REWARDS), On, On, On},
        {"food choice", node([] { return HeroUpgradeChooseHero::create(nullptr); }), On, On, On},
        {"skill pupil", route(VIEW_LEARN_SKILL_HERO), Leaves, Leaves, Leaves},
        {"leader", route(VIEW_SELECT_LEADER), Leaves, Leaves, Leaves},
        {"members", route(VIEW_SELECT_MEMBER), Off, Leaves, Off},
        {"allies", node([] { return FightHeroView::create(VIEW_BATTLEFIELD_STAGES, false); }), On, Leaves,
         Leaves},
        // The boss team's own bar lies where the hub's would.
        {"boss team", node([] { return BossChooseHeros::create(firstHero()); }), Off, On, On},
        // Team and battlefield
        {"team", route(VIEW_TEAM), On, On, On},
        {"formations", route(VIEW_FORMATIONS), On, On, On},
        {"formation", node([] { return TroopsDetailView::create(gameData.troopsList.at(0)); }), Off, Off,
         Off},
        {"old formations", route(VIEW_OLD_FORMATIONS), Leaves, Leaves, Leaves},
        {"battlefield", route(VIEW_BATTLEFIELD), Leaves, Leaves, Leaves},
        {"battlefield stages", node([] {
             const auto& area = gameData.dupList.at(0);
             gameData.fbMainId = area->id;
             return Routes::createBattlefieldStages(area->name);
         }),
         On, Leaves, Leaves},
        {"elite", route(VIEW_ELITE), Leaves, Leaves, Leaves},
        {"board", node([] { return SureFormationView::create({.battleKind = BATTLE_KIND_ARENA}); }), Off,
         Leaves, Leaves},
        // Heroes
        {"hero", node([] { return cardDetailView::create(firstHero()); }), Off, Leaves, Off},
        {"feeding", node([] { return Routes::createHeroFeeding(firstHero()); }), Off, Leaves, Off},
        {"evolution", node([] { return HeroEvolveView::create(firstHero(), 1); }), Off, Leaves, Off},
        {"equipment choice", node([] { return EquipSelector::create(EQUIP_WEAPON, firstHero()); }), Leaves,
         Leaves, Leaves},
        {"synthesis", route(VIEW_COMPOUND), Leaves, Leaves, Leaves},
        {"leader skill", route(VIEW_LEARN_SKILL), Leaves, Leaves, Leaves},
        // Exploration and contests
        {"exploration", route(VIEW_EXPLORE), Off, Leaves, Off},
        {"exploration areas", route(VIEW_EXPLORE_AREAS), On, On, Leaves},
        {"exploration stages", node([] {
             const auto& area = gameData.searchDupList.at(0);
             gameData.dup_main_id = area->id;
             return Routes::createExploreStages(area->name);
         }),
         On, On, Leaves},
        {"contests", route(VIEW_CONTEST), Leaves, Leaves, Leaves},
        {"world boss", node([] { return Routes::createWorldBoss(); }), Leaves, Leaves, Leaves},
        {"boss list", node([] { return BossListView::create(); }), On, On, On},
        {"boss records", node([] { return BossBattleNoteView::create(firstHero()); }), On, On, On},
        {"boss fight", node([] { return BossPkReadyView::create(firstHero()); }), Off, Leaves, Off},
    };
}

bool expected(Sets sets, bool before) {
    return sets == Sets::Leaves ? before : sets == Sets::On;
}

// Each screen is opened once over switches all off and once over switches all on, as no way into it may
// leave them; what a tap on a tab and on the system button does tells how the screen has left them. With
// the bar hidden the tabs cannot be tapped, and nobody can tell.
TEST_F(SwitchesJourney, AScreenSetsAsItEntersOnlyTheHubSwitchesThatItNames) {
    // Over switches all off a shown bar is dead on purpose.
    setChecksControls(false);
    loginAs();
    const auto open = [&](const Screen& screen, bool before) {
        // As if the screen had been reached from the home map, so that no tab counts as the current one.
        MainIndex = VIEW_MAIN;
        msglayer.removeAllChildren();
        viewLayer.removeAllChildren();
        setbelowMenuVisible(before);
        setbelowMenuEnabled(before);
        setUpMenuEnabled(before);
        step();
        viewLayer.add(screen.create());
        // Its requests answered, and their wait layers gone.
        wait(1);
        msglayer.removeAllChildren();
        step();
    };
    for (const Screen& screen : screens()) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (before ? ", over switches on" : ", over switches off"));
            open(screen, before);
            const bool barShown = expected(screen.bar, before);
            EXPECT_EQ(shows("背包按钮"), barShown);
            if (barShown) {
                tap(expect("背包按钮").middle);
                step();
                EXPECT_EQ(views() == std::vector{VIEW_BAG}, expected(screen.tabs, before));
                open(screen, before);
            }
            tap(expect("系统按钮").middle);
            step();
            EXPECT_EQ(views() == std::vector{VIEW_SYSTEM}, expected(screen.systemButton, before));
        }
    }
}

struct Opener {
    const char* name;
    std::function<void()> open;
    // A picture that opens a hero's detail, or none for the first row's.
    const char* icon;
    bool barShown;
};

// A list that opens a hero's detail over itself switches itself and the hub off, and is woken by the detail's
// back button, which gives it back the switches that its entry set: the bar shown with its tabs at work, or
// hidden where the list's own bar lies in its place, and the system button on.
TEST_F(SwitchesJourney, AListUnderAHerosDetailWakesWithTheSwitchesItEnteredWith) {
    const auto content = [](auto create) { return [create] { MainFrameScene::setContentVIew(create()); }; };
    const auto route = [&](int viewId) { return content([viewId] { return Routes::create(viewId); }); };
    const Opener openers[] = {
        {"leader", route(VIEW_SELECT_LEADER), nullptr, true},
        {"members", route(VIEW_SELECT_MEMBER), nullptr, false},
        {"skill pupil", route(VIEW_LEARN_SKILL_HERO), nullptr, true},
        {"food choice", content([] { return HeroUpgradeChooseHero::create(nullptr); }), nullptr, true},
        {"hero sale", route(VIEW_HERO_SELL), nullptr, false},
        {"allies", content([] { return FightHeroView::create(VIEW_BATTLEFIELD_STAGES, false); }), nullptr,
         true},
        {"fragments", route(VIEW_FRAGMENTS), "_icon", true},
        {"handbook", route(VIEW_HANDBOOK), nullptr, true},
        {"boss team",
         [] {
             MainFrameScene::setContentVIew(MainView::create());
             _MainFrameView.add(BossChooseHeros::create(firstHero()), {.z = 9});
         },
         nullptr, false},
    };
    loginAs();
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        MainIndex = VIEW_MAIN;
        opener.open();
        wait(2);
        opener.icon ? press(opener.icon) : tap(100, 650);
        wait(1);
        ASSERT_TRUE(_MainFrameView.childByTag(VIEW_HERO_DETAIL));
        press("返回按钮");
        wait(1);
        EXPECT_FALSE(_MainFrameView.childByTag(VIEW_HERO_DETAIL));
        EXPECT_EQ(deadControlsReport(), "");
        EXPECT_EQ(shows("背包按钮"), opener.barShown);
        tap(expect("系统按钮").middle);
        step();
        EXPECT_THAT(views(), testing::ElementsAre(VIEW_SYSTEM));
        _MainFrameView.removeChildByTag(VIEW_TEAM_BOSS_HEROES);
    }
}

}  // namespace
}  // namespace vaskor
