// The hub's frame: tabs, header, level-up screen and the activity page.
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
#include "LogCapture.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "ScreenRoutes.h"
#include "SureFormationView.h"
#include "TroopsDetailView.h"
#include "cardDetailView.h"

#include <algorithm>
#include <set>

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using FrameJourney = Journey;

constexpr const char* kLevelUp = "升级底图";

void merge(std::string_view block, bool refresh = true) {
    MainFrameScene::updatePlayerData(GLJson::parseJson(block), refresh);
}

TEST_F(FrameJourney, EachTabReplacesTheContent) {
    loginAs();
    EXPECT_TRUE(played("m_main.mp3"));
    const std::pair<const char*, int> tabs[] = {{"队伍按钮", VIEW_TEAM},  {"背包按钮", VIEW_BAG},
                                                {"商店按钮", VIEW_STORE}, {"社交按钮", VIEW_SOCIAL},
                                                {"探险-按钮", VIEW_MAIN}, {"系统按钮", VIEW_SYSTEM}};
    for (const auto& [button, viewId] : tabs) {
        press(button);
        EXPECT_THAT(views(), ElementsAre(viewId)) << button;
    }
}

TEST_F(FrameJourney, ATabBringsBackTheSystemButtonThatTheActivitiesSwitchedOff) {
    loginAs();
    press("活动按钮");
    expectView(VIEW_ACTIVITIES);
    press("商店按钮");
    press("系统按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_SYSTEM));
}

TEST_F(FrameJourney, TheCurrentTabOnlyRebuildsAMissingScreen) {
    loginAs();
    const auto map = view(VIEW_MAIN);
    press("探险-按钮");
    EXPECT_EQ(view(VIEW_MAIN), map);

    press("战场按钮");
    press("探险-按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_MAIN));

    press("队伍按钮");
    viewLayer.add(make<Node>());
    press("队伍按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_TEAM));
}

TEST_F(FrameJourney, ANewScreenTakesTheTeamBossScreensOffTheHub) {
    loginAs();
    MainFrameScene::setContentVIew(BossListView::create());
    press(Target("_icon.png").within({54, 300, 538, 200}));
    expect("逃走时间");
    tap(97, 351);
    expect("已选择英雄");
    // A hero's detail from the choice gives the system button back on closing.
    wait(1);
    tap(100, 645);
    press("返回");
    expect("已选择英雄");

    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
    step(2);
    EXPECT_FALSE(shows("已选择英雄") || shows("逃走时间"));
    for (const int viewId : {VIEW_TEAM_BOSS_READY, VIEW_TEAM_BOSS_HEROES}) {
        EXPECT_FALSE(_MainFrameView.childByTag(viewId)) << viewId;
    }
}

// What a screen does with one of the hub's switches as it is built and enters.
enum class Sets { Leaves, On, Off };

struct SwitchCase {
    const char* name;
    std::function<Ref<Node>()> create;
    Sets bar, tabs, systemButton;
};

std::function<Ref<Node>()> route(int viewId) {
    return [viewId] { return Ref<Node>(Routes::create(viewId)); };
}

template <class Create>
std::function<Ref<Node>()> node(Create create) {
    return [create] { return Ref<Node>(create()); };
}

// The stages of a list's first area, chosen as a tap on its row chooses it.
template <class Areas, class Create>
std::function<Ref<Node>()> stagesOfFirstArea(const Areas& areas, int& chosenArea, Create create) {
    return [&areas, &chosenArea, create] {
        const auto& area = areas.at(0);
        chosenArea = area->id;
        return Ref<Node>(create(area->name));
    };
}

Ref<HeroData> firstHero() {
    return gameData.heroList.at(0);
}

bool expected(Sets sets, bool before) {
    return sets == Sets::Leaves ? before : sets == Sets::On;
}

// Each screen is built and entered with all three of the hub's switches off, then with all on, as if the
// screen before it had left them so, and each time the bar and the system button are tapped. With the bar
// hidden its tabs cannot be tapped, and nobody can tell. Gives back the view ids of the screens opened.
std::set<int> expectSwitches(Journey& journey, std::span<const SwitchCase> cases) {
    std::set<int> opened;
    journey.loginAs();
    const auto open = [&](const SwitchCase& wanted, bool before) {
        // As if the screen had been reached from the home map, so that no tab counts as the current one.
        MainIndex = VIEW_MAIN;
        msglayer.removeAllChildren();
        viewLayer.removeAllChildren();
        setbelowMenuVisible(before);
        setbelowMenuEnabled(before);
        setUpMenuEnabled(before);
        journey.step();
        if (const auto screen = viewLayer.add(wanted.create())) opened.insert(screen->tag());
        // Its requests answered, and their wait layers and messages gone.
        journey.wait(1);
        msglayer.removeAllChildren();
        journey.step();
    };
    for (const SwitchCase& wanted : cases) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string(wanted.name) + (before ? ", over switches on" : ", over switches off"));
            open(wanted, before);
            const bool barShown = expected(wanted.bar, before);
            EXPECT_EQ(journey.shows("背包按钮"), barShown);
            if (barShown) {
                // A tap, not a press: with every menu forced off first, a dead bar is what a case may expect,
                // where a press would report it.
                journey.tap(journey.expect("背包按钮").middle);
                journey.step();
                EXPECT_EQ(journey.views() == std::vector{VIEW_BAG}, expected(wanted.tabs, before));
                open(wanted, before);
            }
            journey.tap(journey.expect("系统按钮").middle);
            journey.step();
            EXPECT_EQ(journey.views() == std::vector{VIEW_SYSTEM}, expected(wanted.systemButton, before));
        }
    }
    return opened;
}

// The screens of the hub's own menus, which the table below leaves out.
constexpr int kHubMenuScreens[] = {VIEW_TASKS,        VIEW_SYSTEM,        VIEW_SETTINGS,
                                   VIEW_HELP,         VIEW_FAQ,           VIEW_STRATEGY,
                                   VIEW_BIND_ACCOUNT, VIEW_OLD_ITEM_LIST, VIEW_OLD_EQUIP_LIST};

// The home map and each screen of the later areas sets, as it is built and as it enters, only those of the
// hub's switches that it names; the others stay as the last screen left them.
// Each is opened over switches all off and all on. No way into these screens arrives with a switch off that
// it leaves and shows. Every screen that a route opens, but those of the hub's menus, must have its row here.
TEST_F(FrameJourney, AScreenSetsAsItEntersOnlyTheHubSwitchesThatItNames) {
    using enum Sets;
    const SwitchCase cases[] = {
        {"home map", route(VIEW_MAIN), On, On, On},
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
        {"battlefield stages",
         stagesOfFirstArea(gameData.dupList, gameData.fbMainId, Routes::createBattlefieldStages), On, Leaves,
         Leaves},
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
        {"exploration stages",
         stagesOfFirstArea(gameData.searchDupList, gameData.dup_main_id, Routes::createExploreStages), On, On,
         Leaves},
        {"contests", route(VIEW_CONTEST), Leaves, Leaves, Leaves},
        {"world boss", node([] { return Routes::createWorldBoss(); }), Leaves, Leaves, Leaves},
        {"boss list", node([] { return BossListView::create(); }), On, On, On},
        {"boss records", node([] { return BossBattleNoteView::create(firstHero()); }), On, On, On},
        {"boss fight", node([] { return BossPkReadyView::create(firstHero()); }), Off, Leaves, Off},
        // Gates, arena, social, shop and events
        {"gate list", route(VIEW_GATE_LIST), On, On, On},
        {"gate creation", route(VIEW_GATE_CREATE), Leaves, Leaves, Leaves},
        {"gate confirmation", route(VIEW_GATE_CREATE_SURE), Leaves, Leaves, Leaves},
        {"gate invitees", route(VIEW_GATE_FRIENDS), Leaves, Leaves, Leaves},
        {"gate status", route(VIEW_GATE_STATUS), Leaves, Leaves, Leaves},
        {"arena", route(VIEW_ARENA), On, On, On},
        {"social hub", route(VIEW_SOCIAL), Leaves, Leaves, Leaves},
        // A duel called off on its board leads back here, and nothing else gives the system button back.
        {"friends", route(VIEW_FRIENDS), Leaves, Leaves, On},
        {"add friend", route(VIEW_FRIEND_ADD), Leaves, Leaves, Leaves},
        {"chat", route(VIEW_CHAT), Leaves, Leaves, Off},
        {"stone wish", route(VIEW_STONE_WISH), Leaves, Leaves, Leaves},
        {"stones received", route(VIEW_STONE_RECEIVED), On, On, On},
        {"stones to give", route(VIEW_STONE_GIVE), On, On, On},
        {"shop hub", route(VIEW_STORE), Leaves, Leaves, Leaves},
        {"item shop", route(VIEW_ITEM_SHOP), Leaves, Leaves, Leaves},
        {"ingot draw", route(VIEW_INGOT_DRAW), Leaves, Leaves, Leaves},
        {"friendship draw", route(VIEW_FRIENDSHIP_DRAW), Leaves, Leaves, Leaves},
        // A shortage on the road leads here with the tabs that a fight has switched off.
        {"recharge", route(VIEW_RECHARGE), On, On, On},
        // Its ways in, the home map and the recharge screen, have switched the tabs on.
        {"activity hub", route(VIEW_ACTIVITIES), On, Leaves, Off},
        {"activity stages", route(VIEW_ACTIVITY_STAGES), On, On, On},
    };
    const std::set<int> opened = expectSwitches(*this, cases);
    for (const int viewId : Routes::routedViews()) {
        if (std::ranges::find(kHubMenuScreens, viewId) != std::end(kHubMenuScreens)) continue;
        EXPECT_TRUE(opened.contains(viewId)) << "no row for the screen of view " << viewId;
    }
}

// The arena, the recharge screen and the activity hub show the bar as they are built, before they enter.
TEST_F(FrameJourney, TheArenaTheRechargeAndTheActivitiesShowTheBarAsTheyAreBuilt) {
    loginAs();
    for (const int viewId : {VIEW_ARENA, VIEW_RECHARGE, VIEW_ACTIVITIES}) {
        setbelowMenuVisible(false);
        const auto unshown = Routes::create(viewId);
        step();
        EXPECT_TRUE(shows("背包按钮")) << viewId;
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
TEST_F(FrameJourney, AListUnderAHerosDetailWakesWithTheSwitchesItEnteredWith) {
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

TEST_F(FrameJourney, TheHeaderFollowsAMergeThatAsksForIt) {
    loginAs();
    merge(R"({"coin": 777123})", false);
    wait(2);
    EXPECT_EQ(gameData.playerData.coin, 777123);
    EXPECT_FALSE(shows("777123"));

    merge(R"({"ingot": "4321", "exp": 30, "exp_limit": 120, "phy_strength_limit": 0})");
    wait(2);
    for (const char* text : {"777123", "4321", "30/120"}) EXPECT_TRUE(shows(text)) << text;
    const auto percent = [&](const char* bar) {
        return std::dynamic_pointer_cast<ProgressBar>(expect(bar).node.lock())->percent();
    };
    EXPECT_FLOAT_EQ(percent("经验槽"), 25);
    EXPECT_FLOAT_EQ(percent("体力槽"), 0);
    EXPECT_FALSE(shows(kLevelUp));
}

TEST_F(FrameJourney, MaxIsDecidedWhenTheHubIsBuilt) {
    loginAs();
    merge(R"({"level": 100})");
    EXPECT_FALSE(shows("MAX"));

    // The new hub is built while the old one still runs, and must survive the old one's exit.
    director().replaceScene(MainFrameScene::scene());
    expect("MAX");
    tap(200, 870);
    expect("基本信息");
    snap("profile");
    EXPECT_EQ(count("MAX"), 2);
}

TEST_F(FrameJourney, TheLevelUpScreenClosesByATapAfterItsEntranceOrByItself) {
    loginAs();
    merge(R"({"level": 43, "friend_limit": 33})");
    expect("40 -> 43");
    expect("30 -> 33");
    EXPECT_TRUE(played("e_levelup"));
    tap(281, 217);
    EXPECT_TRUE(shows(kLevelUp));
    EXPECT_THAT(views(), ElementsAre(VIEW_MAIN));
    wait(2.3);
    snap("level-up");
    tap(281, 217);
    EXPECT_FALSE(shows(kLevelUp));

    // The first screen's timer has gone with it, so the second gets its full 8 s.
    merge(R"({"level": 44})");
    wait(7.8);
    EXPECT_TRUE(shows("43 -> 44"));
    wait(0.4);
    EXPECT_FALSE(shows(kLevelUp));

    gameData.playerData.isnew = 1;
    merge(R"({"level": 45})");
    wait(10);
    EXPECT_TRUE(shows(kLevelUp));
}

TEST_F(FrameJourney, TheActivityPageIsAcknowledgedAndLeavesWithTheHub) {
    loginAs();
    const auto openHubWithPage = [&] {
        const support::LogCapture log;
        gameData.sysData.show_web = true;
        director().replaceScene(MainFrameScene::scene());
        expect("活动网页框");
        EXPECT_THAT(activity().webPage(), EndsWith("&w=640&h=960"));
        // The page's place is worked out, and logged, before its address is.
        const std::size_t address = log.lineWith(activity().webPage());
        EXPECT_LT(address, log.lines.size());
        EXPECT_LT(log.lineWith("w=550"), address);
    };

    // The day's reward dialog opens too, under the web page, and must not block the page's button.
    skipTime(std::chrono::hours(24));
    gameData.playerData.stop_continue_login = 0;
    openHubWithPage();
    EXPECT_TRUE(shows("首次连续登录框"));
    snap("activity-page");
    tap(320, 110);
    EXPECT_TRUE(account().events.sawActivityPage);
    EXPECT_FALSE(gameData.sysData.show_web);
    EXPECT_EQ(activity().webPage(), "");

    openHubWithPage();
    director().replaceScene(make<Scene>());
    step(2);
    EXPECT_EQ(activity().webPage(), "");

    // Only a player whose record says 0 sees it, and only once.
    gameData.playerData.isnew = 2;
    gameData.sysData.show_web = true;
    director().replaceScene(MainFrameScene::scene());
    step(2);
    EXPECT_FALSE(shows("活动网页框"));
    EXPECT_FALSE(gameData.sysData.show_web);
}

TEST_F(FrameJourney, WithoutAHubOnlyTheRecordChanges) {
    loginAs();
    // A request in flight would keep the hub alive like this.
    const auto oldHub = MainFrameScene::getMainFrameScene();
    director().replaceScene(make<Scene>());
    step(2);
    EXPECT_EQ(MainFrameScene::getMainFrameScene(), nullptr);
    EXPECT_FALSE(MessageBoxLayer || MessageBoxLayerForShow || viewLayer);

    merge(R"({"level": 41})");
    setbelowMenuVisible(false);
    MainFrameScene::alipayReturnBack();
    MainFrameScene::updateWithComeback();
    wait(5);
    EXPECT_EQ(gameData.playerData.level, 41);
    EXPECT_EQ(sent("10049") + sent("10056"), 0);
}

}  // namespace
}  // namespace vaskor
