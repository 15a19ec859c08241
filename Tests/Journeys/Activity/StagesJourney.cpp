// The stage list of an activity, and the road from it to the battle.
#include "ActivityTest.h"
#include "GLUserData.h"
#include "MainFrameScene.h"
#include "ReturnPaths.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

class ActivityStagesJourney : public ActivityTest {
protected:
    // Waits for the row to appear and then a second more, so that the press does not come while
    // the list is still moving.
    void pressRow(const Target& row) {
        expect(row);
        wait(1);
        press(row);
    }

    void loginToStages() {
        loginAs();
        press("争霸按钮");
        wait(1);
        drag({320, 300}, {320, 600});
        pressRow("activity_31");
        expectView(VIEW_ACTIVITY_STAGES);
        wait(1);
    }
};

TEST_F(ActivityStagesJourney, AFightUsesUpTheLastChallenge) {
    // Two of the three challenges of stage 3102 are used, which makes its row read 1/3.
    editAccount([](sandbox::Account& account) { account.daily.stageEntries[3102] = 2; });
    loginToStages();
    snap("activity-stages");
    EXPECT_EQ(count("可挑战次数"), 2u);
    EXPECT_LT(expect("初级").middle.y, expect("高级").middle.y);

    // Lets the battle run to its settlement without any presses from the journey.
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    pressRow("可挑战次数:1/3");
    EXPECT_THAT(views(), ElementsAre(VIEW_ALLY_CHOICE));
    EXPECT_EQ(gameData.battleTitle, "聚宝山·中级");
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_ACTIVITY_STAGES));
    // The row still reads 1/3: backing out of the ally choice has cost no challenge.
    pressRow("可挑战次数:1/3");
    // The friends arrive after the view has opened, and front() must not be called on an empty
    // list.
    waitUntil([] { return !gameData.fightingFriendList.empty(); });
    pressRow(gameData.fightingFriendList.front()->player_nickname);
    press("确认战斗按钮");
    expectView(VIEW_BATTLE);
    EXPECT_EQ(lastRequest("10005")["dup_id"], 3102);
    expect("战斗结算-底");
    confirmBox("友情点结算");

    pressRow("可挑战次数:0/3");
    confirmBox("挑战次数已达到最大值!");
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_CONTEST));
}

TEST_F(ActivityStagesJourney, FailedChecksKeepThePlayerHereAndLeadBack) {
    loginToStages();
    PlayerData& player = gameData.playerData;
    player.war_will = 7;
    pressRow("初级");
    EXPECT_THAT(views(), ElementsAre(VIEW_ACTIVITY_STAGES));
    wait(0.5);
    pressButton("取消");

    // 7 failed the check of the fighting will and 8 passes it, so the next press gets as far as
    // the leadership check, which the limit of 0 fails.
    player.war_will = 8;
    player.witchcraft_limit = 0;
    // Any value but 0 would do; it lets the check below see that the failed press resets it.
    preViewIDForCheDimen = 1;
    pressRow("初级");
    expect("统率力不足");
    wait(0.5);
    pressButton("取消");
    EXPECT_EQ(preViewIDForSale, VIEW_ACTIVITY_LIST);
    EXPECT_EQ(preViewIDForCheDimen, 0);

    MainFrameScene::toherosellview();
    expectView(VIEW_HERO_SELL);
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_ACTIVITY_STAGES));
}

}  // namespace
}  // namespace vaskor
