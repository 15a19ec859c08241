// The hub's frame: tabs, header, level-up screen and the activity page.
#include "BossListView.h"
#include "FightHeroView.h"
#include "GameData.h"
#include "HeroUpgradeChooseHero.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"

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

struct SwitchCase {
    const char* name;
    std::function<Ref<Node>()> create;
    bool barShown;
    bool tabsWork;
    bool systemButtonWorks;
};

std::function<Ref<Node>()> route(int viewId) {
    return [viewId] { return Ref<Node>(Routes::create(viewId)); };
}

// Each screen is built and entered with all three of the hub's switches off, as if the screen before it had
// left them so, and then the bar and the system button are tapped.
void expectSwitches(Journey& journey, std::span<const SwitchCase> cases) {
    journey.loginAs();
    const auto openWithMenusOff = [&](const SwitchCase& wanted) {
        // As if the screen had been reached from the home map, so that no tab counts as the current one.
        MainIndex = VIEW_MAIN;
        viewLayer.removeAllChildren();
        setbelowMenuVisible(false);
        setbelowMenuEnabled(false);
        setUpMenuEnabled(false);
        journey.step();
        viewLayer.add(wanted.create());
        journey.step();
    };
    for (const SwitchCase& wanted : cases) {
        SCOPED_TRACE(wanted.name);
        openWithMenusOff(wanted);
        EXPECT_EQ(journey.shows("背包按钮"), wanted.barShown);
        if (wanted.barShown) {
            // A tap, not a press: with every menu forced off first, a dead bar is what a case may expect,
            // where a press would report it.
            journey.tap(journey.expect("背包按钮").middle);
            journey.step();
            EXPECT_EQ(journey.views() == std::vector{VIEW_BAG}, wanted.tabsWork);
            openWithMenusOff(wanted);
        }
        journey.tap(journey.expect("系统按钮").middle);
        journey.step();
        EXPECT_EQ(journey.views() == std::vector{VIEW_SYSTEM}, wanted.systemButtonWorks);
    }
}

// A screen switches on, as it is built and as it enters, only those of the hub's menus that it names; the
// others stay as the last screen left them, here all off. No way into these screens arrives with the menus
// off.
TEST_F(FrameJourney, AListSwitchesOnOnlyTheHubMenusThatItNames) {
    const SwitchCase cases[] = {
        {"home map", route(VIEW_MAIN), true, true, true},
        {"bag", route(VIEW_BAG), true, true, true},
        {"bag list", route(VIEW_BAG_LIST), true, true, true},
        {"fragments", route(VIEW_FRAGMENTS), false, false, true},
        {"hero sale", route(VIEW_HERO_SELL), false, false, true},
        {"equipment sale", route(VIEW_EQUIP_SELL), false, false, true},
        {"handbook", route(VIEW_HANDBOOK), true, true, true},
        {"arena rewards", route(VIEW_ARENA_REWARDS), true, true, true},
        {"food choice", [] { return Ref<Node>(HeroUpgradeChooseHero::create(nullptr)); }, true, true, true},
        {"skill pupil", route(VIEW_LEARN_SKILL_HERO), false, false, false},
        {"leader", route(VIEW_SELECT_LEADER), false, false, false},
        {"members", route(VIEW_SELECT_MEMBER), false, false, false},
        // It shows the bottom bar as it is built.
        {"allies", [] { return Ref<Node>(FightHeroView::create(VIEW_BATTLEFIELD_STAGES, false)); }, true,
         false, false},
    };
    expectSwitches(*this, cases);
}

// The gates, the arena, the social screens, the shop and the events: a screen that sets nothing leaves all
// three off here.
TEST_F(FrameJourney, AScreenOfTheContestsSocialShopAndEventsSwitchesOnOnlyTheHubMenusThatItNames) {
    const SwitchCase cases[] = {
        {"gate list", route(VIEW_GATE_LIST), true, true, true},
        {"gate creation", route(VIEW_GATE_CREATE), false, false, false},
        {"gate confirmation", route(VIEW_GATE_CREATE_SURE), false, false, false},
        {"gate invitees", route(VIEW_GATE_FRIENDS), false, false, false},
        {"gate status", route(VIEW_GATE_STATUS), false, false, false},
        {"arena", route(VIEW_ARENA), true, true, true},
        {"social hub", route(VIEW_SOCIAL), false, false, false},
        // A duel called off on its board leads back here, and nothing else gives the system button back.
        {"friends", route(VIEW_FRIENDS), false, false, true},
        {"add friend", route(VIEW_FRIEND_ADD), false, false, false},
        {"chat", route(VIEW_CHAT), false, false, false},
        {"stone wish", route(VIEW_STONE_WISH), false, false, false},
        {"stones received", route(VIEW_STONE_RECEIVED), true, true, true},
        {"stones to give", route(VIEW_STONE_GIVE), true, true, true},
        {"shop hub", route(VIEW_STORE), false, false, false},
        {"item shop", route(VIEW_ITEM_SHOP), false, false, false},
        {"ingot draw", route(VIEW_INGOT_DRAW), false, false, false},
        {"friendship draw", route(VIEW_FRIENDSHIP_DRAW), false, false, false},
        // A shortage on the road leads here with the tabs that a fight has switched off.
        {"recharge", route(VIEW_RECHARGE), true, true, true},
        // Its ways in, the home map and the recharge screen, have switched the tabs on: no way in arrives
        // with the bar dead.
        {"activity hub", route(VIEW_ACTIVITIES), true, false, false},
        {"activity stages", route(VIEW_ACTIVITY_STAGES), true, true, true},
    };
    expectSwitches(*this, cases);

    // These show the bar as they are built, before they enter.
    for (const int viewId : {VIEW_ARENA, VIEW_RECHARGE, VIEW_ACTIVITIES}) {
        setbelowMenuVisible(false);
        const auto unshown = Routes::create(viewId);
        step();
        EXPECT_TRUE(shows("背包按钮")) << viewId;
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
        gameData.sysData.show_web = true;
        director().replaceScene(MainFrameScene::scene());
        expect("活动网页框");
        EXPECT_THAT(activity().webPage(), EndsWith("&w=640&h=960"));
        EXPECT_TRUE(logged(activity().webPage()));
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
