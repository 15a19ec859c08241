// The prize wheel.
#include "ActivityTest.h"

namespace vaskor {
namespace {

class WheelJourney : public ActivityTest {
protected:
    // Returns once the last card back has gone, when the board lies open and a draw is allowed.
    void loginAndFlip() {
        loginToTab("幸运转盘");
        press("翻牌按钮");
        expectGone("牌底");
    }

    void reopen() {
        // The detour over another tab makes the wheel's tab be built anew, with a board asked for
        // again.
        pressTab("领取礼包");
        pressTab("幸运转盘");
    }

    void spinToTheEnd() {
        press("抽奖按钮");
        // The frame must be seen first, since waiting for it to go would succeed at once if it had
        // not appeared yet.
        expect("转盘小方框");
        expectGone("转盘小方框");
    }

    // Twelve draws are made, and the board holds `prizes` records.
    static std::string spentBoard(int prizes, int seconds) {
        // The number of draws stays 12 whatever `prizes` is, so a board may carry more records
        // than it has places.
        Json::Value answer = GLJson::parseJson(R"({"state": true, "times": 12})");
        answer["delay_time"] = seconds;
        for (int i = 0; i < prizes; ++i) {
            answer["turntable_data"].append(GLJson::parseJson(R"({"type": "金币", "state": 1})"));
        }
        return answer.toStyledString();
    }
};

TEST_F(WheelJourney, StopsOnTheServersPrizeAndKeepsItsStamp) {
    loginToTab("幸运转盘");
    press("抽奖按钮");
    confirmBox("请先翻牌!");
    EXPECT_EQ(count("牌底1"), 12u);
    const int ingots = gameData.playerData.ingot;
    press("翻牌按钮");
    expect("01:00:00");
    EXPECT_EQ(gameData.playerData.ingot, ingots - 10);

    press("抽奖按钮");
    wait(5);
    press("抽奖按钮");
    press("翻牌按钮");
    // One draw and one flip in all: the presses made while the wheel turned sent nothing.
    EXPECT_EQ(sent("10076") + sent("10074"), 2u);
    EXPECT_FALSE(shows("已获得"));
    expectGone("转盘小方框");
    snap("activity-wheel");
    EXPECT_EQ(tasksTitled("幸运转盘"), 1);

    const Point stampAt = expect("已获得").middle;
    tap(stampAt);
    // Only one prize has been won so far, so the first id in the set is the stamped one.
    expect(gameData.turnTableList.at(*account().events.wheel.won.begin())->name);
    snap("activity-prize");
    pressButton("关闭");
    EXPECT_FALSE(shows("奖品详细框"));

    reopen();
    const Point laidAt = expect("已获得").middle;
    // The stamp is now placed from the server's board and not by a spin, so a difference of up to
    // one point is allowed.
    EXPECT_NEAR(laidAt.x, stampAt.x, 1);
    EXPECT_NEAR(laidAt.y, stampAt.y, 1);
    spinToTheEnd();
    EXPECT_EQ(count("已获得"), 2u);
    // The flip took 10, so both draws together have cost another 10.
    EXPECT_EQ(gameData.playerData.ingot, ingots - 20);
}

TEST_F(WheelJourney, AnExpiredBoardTurnsFaceDownAndABoardWithoutTimeShowsZero) {
    loginAndFlip();
    // The board was dealt with one hour on its clock, so two hours put it well past its end.
    skipTime(std::chrono::hours(2));
    press("抽奖按钮");
    expect("抽奖已过期，请重新翻牌");
    EXPECT_EQ(count("牌底1"), 12u);
    EXPECT_FALSE(shows("转盘小方框"));
    // Turns up a valid board again, so that a countdown is running when the next answer comes.
    press("翻牌按钮");
    expectGone("牌底");

    // A board dealt without time left while the countdown runs: the countdown shows zero, never minus
    // seconds.
    server().replaceAnswer("10074", R"({"state": true, "delay_time": -5})");
    press("翻牌按钮");
    expect("00:00:00");
    EXPECT_EQ(count("牌底1"), 12u);
    press("抽奖按钮");
    confirmBox("请先翻牌!");
}

TEST_F(WheelJourney, ARefusedFlipKeepsTheBoardAndItsDrawCount) {
    // One ingot short of the 10 that a flip costs.
    editAccount([](sandbox::Account& account) { account.ingot = 9; });
    // Fourteen records for twelve places: the surplus two must add no stamp, so twelve are counted
    // below. The board has 8 seconds left.
    server().replaceAnswer("10081", spentBoard(14, 8));
    loginToTab("幸运转盘");
    expectGone("牌底");
    press("翻牌按钮");
    expect("元宝不足");
    wait(0.5);
    pressButton("取消");
    EXPECT_EQ(count("已获得"), 12u);
    EXPECT_FALSE(shows("牌底"));
    press("抽奖按钮");
    confirmBox("抽奖已完毕");

    // Outlasts the 8 seconds. From then on the expired time counts and not the spent draws, so the
    // same press asks for a flip.
    wait(9);
    EXPECT_TRUE(shows("00:00:00"));
    press("抽奖按钮");
    confirmBox("请先翻牌!");
    // Both presses were answered by the client alone.
    EXPECT_EQ(sent("10076"), 0u);
}

TEST_F(WheelJourney, AFailedOrUnknownDrawStopsTheWheel) {
    loginAndFlip();
    server().refuseRequest("10076", "转盘维护中");
    press("抽奖按钮");
    EXPECT_FALSE(shows("转盘小方框"));
    confirmBox("转盘维护中");

    // No place on the board has the id 999, so the wheel cannot stop on it. It ends the spin and
    // asks for the board again, which makes two requests with the one sent on opening.
    server().replaceAnswer("10076", R"({"state": true, "turntable_data": {"id": 999}})");
    press("抽奖按钮");
    wait(1);
    EXPECT_FALSE(shows("转盘小方框"));
    EXPECT_EQ(sent("10081"), 2u);
    EXPECT_EQ(count("任务_铜钱"), 2u);

    spinToTheEnd();
    // Neither the refused nor the unknown draw has left a stamp; only the last spin has.
    EXPECT_EQ(count("已获得"), 1u);
}

}  // namespace
}  // namespace vaskor
