/*
 * Gives the account a list of tasks on the server side, logs in, and claims the rewards through
 * the task screen, one by one or all at once. openTasksWith() comes first in the claiming flow and
 * ends with the task view open. The tests then compare gameData with the figures from before the
 * claim, or with the server's account. One task that cannot be claimed yet stays in the list
 * throughout, to show that claiming leaves it alone.
 */
#include "GameData.h"
#include "Journey.h"
#include "Server/Figures.h"

namespace vaskor {
namespace {

using sandbox::Account;
using sandbox::RewardKind;

class TaskJourney : public Journey {
protected:
    // One open task, and a finished one titled "奖励1", "奖励2" and so on for each reward.
    void openTasksWith(const std::vector<sandbox::Reward>& rewards) {
        editAccount([&](Account& account) {
            // One point short of the level's limit, so an experience reward is enough to level up.
            account.exp = sandbox::limitsOf(account).exp - 1;
            account.tasks = {{.id = 600, .title = "遥不可及", .goal = sandbox::Goal::Level, .target = 99}};
            for (const sandbox::Reward& reward : rewards) {
                // The open task is already in the list, so the first reward gets number 1, id 601
                // and the title "奖励1".
                const int number = static_cast<int>(account.tasks.size());
                account.tasks.push_back({.id = 600 + number,
                                         .title = "奖励" + std::to_string(number),
                                         .intro = "已经完成的任务",
                                         .goal = sandbox::Goal::Level,
                                         .reward = reward});
            }
        });
        // The login follows the edit, so the client starts with these tasks.
        loginAs();
        press("地图-奖励图标");
        expectView(VIEW_TASKS);
        wait(1.5);
    }
};

TEST_F(TaskJourney, ATapClaimsOneFinishedTask) {
    openTasksWith({{RewardKind::Coin, 700}, {RewardKind::Hero, 1, 112}});
    const int coins = gameData.playerData.coin;

    press("遥不可及");
    EXPECT_EQ(sent("10027"), 0u);

    // The refused claim shows no message and keeps all three tasks, the open one and two finished
    // ones. The same tap then works once the server accepts it.
    server().refuseRequest("10027", "暂时不能领取");
    press("奖励1");
    wait(1);
    EXPECT_FALSE(shows("暂时不能领取"));
    EXPECT_EQ(gameData.taskList.size(), 3u);

    press("奖励1");
    expect("提示-领取成功");
    // The claimed row is still there when the success hint appears, and goes shortly after.
    EXPECT_TRUE(shows("奖励1"));
    expectGone("奖励1", 0.6);
    expect("奖励2");
    EXPECT_EQ(gameData.playerData.coin, coins + 700);

    press("返回按钮");
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_MAIN));
}

TEST_F(TaskJourney, AClaimedChestOpensIntoTheRewardReveal) {
    constexpr int kChest = 10;
    // With no other items, the chest is the whole bag, so the empty propertyList at the end proves
    // that opening it used it up.
    editAccount([](Account& account) { account.items.clear(); });
    openTasksWith({{RewardKind::Item, 1, kChest}});
    const std::size_t equipment = gameData.equipList.size();
    press("奖励1");
    press("背包按钮");
    press("背包-道具按钮");
    wait(2);
    press("装备宝箱");
    press(Target("确定").exactly());
    expect("获得装备大字");
    wait(2.4);
    tap(kScreenCentre);
    EXPECT_FALSE(shows("获得装备大字"));
    EXPECT_EQ(gameData.equipList.size(), equipment + 1);
    EXPECT_TRUE(gameData.propertyList.empty());
}

TEST_F(TaskJourney, ClaimingAllStoresEveryRewardAndLevelsUp) {
    openTasksWith({{RewardKind::Exp, 100},
                   {RewardKind::Hero, 1, 112},
                   {RewardKind::Equipment, 1, 209},
                   {RewardKind::Fragment, 5, 117},
                   {RewardKind::Item, 2, ITEM_PHY_A}});
    snap("tasks");
    const std::size_t heroes = gameData.heroList.size();
    const std::size_t equipment = gameData.equipList.size();

    // A claimed task goes by its id, as one claimed by a tap does, with whatever record shares it.
    auto twin = make<TaskData>(*findById(gameData.taskList, 601));
    twin->state = TASK_NOT_DONE;
    gameData.taskList.push_back(twin);

    press("一键领取按钮");
    expect("40 -> 41");
    EXPECT_FALSE(findById(gameData.taskList, 601));
    EXPECT_EQ(gameData.heroList.size(), heroes + 1);
    EXPECT_EQ(gameData.equipList.size(), equipment + 1);
    EXPECT_EQ(GameData::FindProperty(ITEM_PHY_A)->num, 5);
    // Adds up the client's fragments and subtracts the server's, so zero means equal totals
    // without matching the stacks one by one.
    int fragments = 0;
    for (const auto& stack : gameData.chipList) fragments += stack->count;
    for (const auto& stack : account().fragments) fragments -= stack.count;
    EXPECT_EQ(fragments, 0);

    wait(3);
    tap(kScreenCentre);
    EXPECT_FALSE(shows("40 -> 41"));
    // Only the open task 600 is left, which is why the next press finds nothing to claim.
    EXPECT_EQ(count("未完成印章"), 1u);
    EXPECT_EQ(count("未领取印章"), 0u);

    press("一键领取按钮");
    expect("没有可以领取的奖励");
}

}  // namespace
}  // namespace vaskor
