// The activity hub's strip, and the tabs that only show something.
#include <functional>

#include "ActivityTest.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "RewardTables.h"
#include "RiskMainView.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

class ActivityHubJourney : public ActivityTest {
protected:
    // Replaces only the client's list of activities, then leaves for the shop and comes back so
    // that the hub is built from the new list. The player must be logged in already.
    void reopenWith(const std::vector<std::string>& names) {
        gameData.sysData.activity.clear();
        for (const auto& name : names) {
            gameData.sysData.activity.push_back(std::make_shared<_SysDataStructActivity>());
            gameData.sysData.activity.back()->name = name;
        }
        press("商店按钮");
        press("探险-按钮");
        openHub();
    }
};

TEST_F(ActivityHubJourney, EveryTabOpensUnderItsTitle) {
    loginAs();
    openHub();
    // Tab and title are kept apart because one pair differs: the tab "冲击活动" opens under the title
    // "冲级活动".
    const std::pair<std::string, std::string> tabs[] = {
        {"VIP专区", "VIP专区"},   {"冲击活动", "冲级活动"},         {"连续登录", "连续登录"},
        {"幸运抽奖", "幸运抽奖"}, {"参拜体力诸神", "参拜体力诸神"}, {"参拜战斗圣佛", "参拜战斗圣佛"},
        {"邀请有礼", "邀请有礼"}, {"首充奖励", "首充奖励"},         {"活动礼包", "活动礼包"},
        {"领取礼包", "领取礼包"}, {"幸运转盘", "幸运转盘"}};
    for (const auto& [tab, title] : tabs) {
        pressTab(tab);
        wait(1);
        EXPECT_TRUE(shows(title + "title.png")) << tab;
        EXPECT_TRUE(shows(tab + "2.png")) << tab;
        // Exactly one title may be left, which shows that the content of the tab before has been
        // removed.
        EXPECT_EQ(count("title.png"), 1u) << tab;
        snap("activity-" + std::to_string(gameData.riskViewId));
    }
}

TEST_F(ActivityHubJourney, TheServersListDecidesTheTabsAndTheFirstContent) {
    loginAs();
    // A name may open content without having a tab, or have neither. {"累计登陆", "未知", "幸运抽奖"} starts
    // with the total logins although the strip holds one tab only. With an unknown name in front,
    // the VIP text comes first, as it does for an empty list.
    const struct {
        std::vector<std::string> names;
        const char* content;
        std::size_t tabs;
    } cases[] = {
        // Either spelling of the consecutive logins names their tab, in the strip and as the first entry.
        {{"连续登陆", "VIP"}, "连续登陆2天", 2},
        {{"连续登录"}, "连续登陆2天", 1},
        {{"累计登陆", "未知", "幸运抽奖"}, "累计登陆3天", 1},
        {{"未知", "幸运抽奖"}, "你现在是", 1},
        {{}, "你现在是", 0},
    };
    for (const auto& [names, content, tabs] : cases) {
        reopenWith(names);
        expect(content);
        EXPECT_EQ(count("活动选择-"), tabs) << content;
    }
}

TEST_F(ActivityHubJourney, OnlyOneTabIsHighlightedWhenTheListNamesAnActivityTwice) {
    loginAs();
    reopenWith({"VIP", "幸运抽奖", "VIP"});
    constexpr char kChosenVip[] = "活动选择-VIP专区2.png";
    EXPECT_EQ(count(kChosenVip), 1u);
    // Tabs are 100 wide and the strip begins at 46, so the first tab has its middle at 46 + 47.5.
    // The second VIP entry is third in the strip, 200 further on, which gives the 247.5 below.
    EXPECT_EQ(expect(kChosenVip).middle.x, 46 + 47.5);

    // Only the second VIP tab carries the plain picture "1.png" at this point, so the exact name
    // picks that one and not its highlighted twin.
    press(Target("活动选择-VIP专区1.png").exactly());
    wait(0.5);
    EXPECT_EQ(count(kChosenVip), 1u);
    EXPECT_EQ(expect(kChosenVip).middle.x, 46 + 247.5);
    EXPECT_EQ(count("title.png"), 1u);
}

// A refusal for lack of ingots that comes after its tab has gone offers no recharge over the tab that the
// player has chosen since.
TEST_F(ActivityHubJourney, ALateRefusalForLackOfIngotsOffersNoRechargeOverTheTabChosenSince) {
    // With the free draws long used up and no ingots left, the server is bound to refuse the draw.
    editAccount([](sandbox::Account& account) {
        account.ingot = 0;
        account.daily.luckyDraws = 100;
    });
    loginToTab("幸运抽奖");
    wait(1);
    // The answer must be held before the button is pressed, or it could arrive while the tab is
    // still there.
    server().holdAnswer("10068");
    pressButton("抽奖");
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    expectView(VIEW_MAIN);
    openHub();
    pressTab("领取礼包");
    expect("领取礼包title.png");

    server().releaseAnswers();
    // Gives the released refusal time to arrive; without the wait the check for absence would pass
    // too early to mean anything.
    wait(1);
    EXPECT_FALSE(shows("元宝不足"));
    EXPECT_TRUE(shows("领取礼包title.png"));
    EXPECT_TRUE(shows("领取礼包2.png"));
}

TEST_F(ActivityHubJourney, ComingBackShowsTheStoredTab) {
    loginToTab("首充奖励");
    EXPECT_EQ(expect("神器宝箱").middle.x, 400);
    visitRecharge();
    expect("3倍速");
    // The strip stands at its right end, where the eighth of eleven tabs is the third.
    EXPECT_EQ(expect("首充奖励2.png").middle.x, 46 + 747.5 - 550);

    // The way back builds only the tabs that lead to the recharge screen; a tap on the highlighted one builds
    // it.
    for (const int id : {ACTIVITY_LEVEL_REWARDS, 114}) {
        gameData.riskViewId = id;
        MainFrameScene::setContentVIew(Routes::create(VIEW_ACTIVITIES));
        wait(1);
        EXPECT_FALSE(shows("title.png")) << id;
        EXPECT_EQ(count("冲击活动2.png"), id == ACTIVITY_LEVEL_REWARDS ? 1u : 0u) << id;
    }
    // The loop ended with the other id, so the level rewards are stored again before the hub is
    // rebuilt and their highlighted tab is tapped.
    gameData.riskViewId = ACTIVITY_LEVEL_REWARDS;
    MainFrameScene::setContentVIew(Routes::create(VIEW_ACTIVITIES));
    wait(1);
    pressTab("冲击活动");
    expect("到达5级奖励");
}

TEST_F(ActivityHubJourney, VipShowsTheOwnLevelAndAnyOtherOnRequest) {
    loginToTab("VIP专区");
    expect("你现在是 VIP3 再充 200 元RMB享受 VIP4");
    EXPECT_EQ(count("升级条分段"), 3u);
    EXPECT_EQ(expect("VIP_3b").middle.y, 632.5);
    expect("参拜体力次数3");

    press("VIP_5a");
    wait(0.3);
    // Once level 5 is chosen, the own level's icon goes back from picture "b" to picture "a",
    // whose middle lies at 622.5 instead of 632.5.
    EXPECT_EQ(expect("VIP_3a").middle.y, 622.5);
    EXPECT_EQ(expect("专享特权框").middle, Point(313, 320.5));
    EXPECT_TRUE(shows("铜钱50000"));
    EXPECT_FALSE(shows("参拜体力次数"));
    snap("activity-vip5");

    // Changes the client's copy alone. The text is made when the tab is built, hence the trip to
    // the recharge screen and back before it is checked.
    gameData.playerData.total_rmb = 1000;
    visitRecharge();
    expect("你现在是VIP最高级");
}

TEST_F(ActivityHubJourney, RewardsAreGroupedAndOrderedByTheirStep) {
    loginAs();
    // Of these rows only the steps 10 and 30 get a heading, in rising order although 30 comes
    // first here; the values 0 and 101 get none.
    const Json::Value rows = GLJson::parseJson(R"([
        {"val": 30, "reward_type": "金币", "v1": "300", "state": 0},
        {"val": 10, "reward_type": "金币", "v1": "111", "state": 1},
        {"val": 0, "reward_type": "金币", "v1": "1"}, {"val": 101, "reward_type": "金币", "v1": "1"},
        {"val": 10, "reward_type": "未知"},
        {"val": 10, "reward_type": "元宝", "v1": "222", "state": 0}])");
    auto& table = MActivityGoLevel::shareMActivityGoLevel();
    // The table is shared by the whole program, so the rows that the login brought are removed
    // before the test's own go in.
    table.modelList.clear();
    table.createData(rows);
    openHub();
    pressTab("冲击活动");
    wait(1);

    EXPECT_EQ(count("级奖励"), 2u);
    EXPECT_EQ(expect(Target("级奖励").nth(0)).name, "到达10级奖励");
    // Step 10 has rows with state 1 and state 0 and is stamped as handed out; step 30 has state 0
    // alone and is stamped as not reached.
    EXPECT_EQ(expect(Target("印章").nth(0)).name, "已发放印章.png");
    EXPECT_EQ(expect(Target("印章").nth(1)).name, "未达成印章.png");
    // Both rewards belong to step 10 and stand two columns of 94 apart; in the data the row of
    // unknown type lies between them.
    EXPECT_EQ(expect("222").middle - expect("111").middle, Point(2 * 94, 0));
}

// The list that lies somewhere in that node, or null.
Ref<PagedListView> listIn(const Ref<Node>& node) {
    // The search goes depth first and tests a node before its children, so the first list met is
    // returned. The node itself must not be null.
    if (auto list = std::dynamic_pointer_cast<PagedListView>(node)) return list;
    for (const auto& child : node->children()) {
        if (auto list = listIn(child)) return list;
    }
    return nullptr;
}

TEST_F(ActivityHubJourney, TheRewardListsAreBoundWithNoRowsOrOneMoreThanTheStepsAndShowEveryStep) {
    loginAs();
    Json::Value rows(Json::arrayValue);
    // One reward for each step from 1 to 20, so that the number of list rows must equal the number
    // of steps.
    for (int step = 1; step <= 20; ++step) {
        Json::Value& row = rows.append(Json::objectValue);
        row["val"] = step;
        row["reward_type"] = "金币";
        row["v1"] = "100";
    }
    for (Table<EventReward>* table : std::initializer_list<Table<EventReward>*>{
             &MActivityGoLevel::shareMActivityGoLevel(),
             &MActivityContinueLanding::shareMActivityContinueLanding(),
             &MActivityTotalLanding::shareMActivityTotalLanding()}) {
        table->modelList.clear();
        table->createData(rows);
    }
    openHub();
    const struct {
        // A function and not a tab name, because the total logins have no tab in the strip: the
        // hub is reopened with them as its only entry. That case stands last, since it takes the
        // other tabs out of the list.
        std::function<void()> open;
        const char* firstRow;
        const char* lastRow;
        // The level rewards report 0 pages and both login lists 2, yet all three must hold the
        // same 20 rows.
        int pages;
    } tabs[] = {
        {[&] { pressTab("冲击活动"); }, "到达1级奖励", "到达20级奖励", 0},
        {[&] { pressTab("连续登录"); }, "连续登陆1天", "连续登陆20天", 2},
        {[&] { reopenWith({"累计登陆"}); }, "累计登陆1天", "累计登陆20天", 2},
    };
    for (const auto& [open, firstRow, lastRow, pages] : tabs) {
        open();
        expect(firstRow);
        wait(1);
        snap(std::string("activity-rewards-") + firstRow);
        const auto list = listIn(view(VIEW_ACTIVITIES));
        ASSERT_TRUE(list) << firstRow;
        EXPECT_EQ(list->pages(), pages) << firstRow;
        EXPECT_EQ(list->rowItems.size(), 20u) << firstRow;
        // The last step ends the list, with no empty row after it: dragged on past the end, the list settles
        // with that row on the bottom edge of its window, where its heading lies 158 above.
        for (int drags = 0; drags < 20 && !shows(lastRow); ++drags) drag({320, 200}, {320, 650});
        for (int drags = 0; drags < 3; ++drags) drag({320, 200}, {320, 650});
        wait(2);
        EXPECT_FLOAT_EQ(expect(lastRow).bounds.origin.y, 130 + 158) << lastRow;
        snap(std::string("activity-rewards-") + lastRow);
    }
}

}  // namespace
}  // namespace vaskor
