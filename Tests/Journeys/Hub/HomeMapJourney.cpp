/*
 * Exercises the home map: its buttons, the badges that follow the game data, and the daily reward
 * offered as the map is built. Tests change gameData either before goHome(), to see how a new map
 * starts, or under a running map, whose badge check picks the change up within the 1.1 s they
 * wait.
 */
#include "GLUserData.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "engine/Clock.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using HomeMapJourney = Journey;

void goHome() {
    MainFrameScene::setContentVIew(MainView::create());
}

TEST_F(HomeMapJourney, ButtonsAndBadgesOpenTheirScreens) {
    loginAs();
    // With no stage chosen the exploration button opens the area list; with stage 2101 set,
    // further down, it opens the exploration itself.
    gameData.dup_id = -1;
    const std::pair<const char*, int> ways[] = {
        {"战场按钮", VIEW_BATTLEFIELD},   {"擂台1", VIEW_ARENA},
        {"探险按钮", VIEW_EXPLORE_AREAS}, {"争霸按钮", VIEW_CONTEST},
        {"活动按钮", VIEW_ACTIVITIES},    {"地图-奖励图标", VIEW_TASKS},
        {"地图-新消息", VIEW_CHAT},       {"地图-次元之门文字", VIEW_GATE_LIST}};
    for (const auto& [button, viewId] : ways) {
        // The chat and gate rows press badges, which show only while these flags are set.
        gameData.new_chat = gameData.new_ddr = true;
        goHome();
        press(button);
        EXPECT_THAT(views(), ElementsAre(viewId)) << button;
    }

    gameData.dup_main_id = 21;
    gameData.dup_id = 2101;
    goHome();
    press("探险按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE));
}

TEST_F(HomeMapJourney, TheArenaIsClosedBelowLevelTwenty) {
    // The highest level at which the arena is still closed.
    editAccount([](sandbox::Account& account) { account.level = 19; });
    loginAs();
    press("擂台1");
    expect("20级开启");
    EXPECT_THAT(views(), ElementsAre(VIEW_MAIN));
}

TEST_F(HomeMapJourney, BadgesCloseRanks) {
    loginAs();
    const auto map = expectView<MainView>(VIEW_MAIN);
    // Gives the positions of the visible badges, from left to right, once the map has had time to
    // check and move them.
    const auto places = [&] {
        wait(1.1);
        std::vector<Point> shown;
        for (const auto& badge : {map->taskButton, map->chatButton, map->bossButton, map->dimenButton}) {
            if (badge->visible()) shown.push_back(badge->position());
        }
        return shown;
    };
    step(5);

    gameData.new_chat = gameData.new_boss = gameData.new_ddr = true;
    // The x belongs to the place, 110 apart from 70 on, and the y to the badge: the gate badge
    // stands at (400, 724) as the fourth and at (70, 724) when alone.
    EXPECT_THAT(places(), ElementsAre(Point(70, 734), Point(180, 720), Point(290, 734), Point(400, 724)));
    snap("home-map");

    gameData.new_chat = gameData.new_boss = false;
    for (const auto& task : gameData.taskList) task->state = TASK_NOT_DONE;
    EXPECT_THAT(places(), ElementsAre(Point(70, 724)));

    // A badge that has never shown waits at its first place.
    gameData.new_ddr = false;
    // Needs a new map, as the badges of the old one have already moved.
    goHome();
    const auto fresh = expectView<MainView>(VIEW_MAIN);
    std::vector<Point> waiting;
    for (const auto& badge : {fresh->taskButton, fresh->bossButton, fresh->chatButton, fresh->dimenButton}) {
        EXPECT_FALSE(badge->visible());
        waiting.push_back(badge->position());
    }
    EXPECT_THAT(waiting, ElementsAre(Point(70, 734), Point(222, 734), Point(222, 734), Point(322, 734)));
}

// Each check takes the tasks in their display order, which the log tells with their number.
// Each badge check takes the tasks in their order, which logs their number, also while the tutorial runs and
// shows no badges.
TEST_F(HomeMapJourney, EachBadgeCheckTakesTheTasksInTheirOrder) {
    loginAs();
    for (const std::size_t count : {std::size_t{23}, std::size_t{24}}) {
        // The count changes each round, so each round waits for a log line of its own.
        gameData.taskList.resize(count, std::make_shared<TaskData>());
        wait(1.1);
        EXPECT_TRUE(logged(fmt::format("task count {}", count))) << count;
    }
    gameData.playerData.isnew = 1;
    gameData.taskList.resize(25, std::make_shared<TaskData>());
    wait(1.1);
    EXPECT_TRUE(logged("task count 25")) << "in the tutorial";
}

TEST_F(HomeMapJourney, TheDailyRewardIsOfferedOnANewDayExceptToThoseWithoutOne) {
    loginAs();
    const auto offered = [] {
        goHome();
        // Making the offer stores the day's date, so a stored date equal to today's means that it
        // was made.
        return GLUserData::load(SLOT_LOGIN_REWARD_DATE) == formatLocalTime("%Y-%m-%d");
    };
    // Moves past any date stored during the login, which would otherwise equal today's.
    skipTime(std::chrono::hours(48));
    PlayerData& player = gameData.playerData;

    // The refusals come first: once an offer has stored today's date, offered() would return true
    // whatever the flags say.
    player.isnew = 1;
    EXPECT_FALSE(offered());
    EXPECT_FALSE(shows("地图-奖励图标"));
    player.isnew = 0;
    player.stop_continue_login = 1;
    EXPECT_FALSE(offered());
    player.stop_continue_login = 0;
    EXPECT_TRUE(offered());
}

}  // namespace
}  // namespace vaskor
