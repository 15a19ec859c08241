// The tabs that ask the server for something: worship, gifts, the invitation and the lucky draw.
#include <fmt/core.h>

#include "ActivityTest.h"
#include "RechargeQuestion.h"
#include "ReplyCodes.h"

namespace vaskor {
namespace {

using ActivityTabsJourney = ActivityTest;

TEST_F(ActivityTabsJourney, WorshipRestoresUntilTheDaysWorshipsAreUsed) {
    // One worship is used and stamina stands at 1, so a successful worship must raise it by 30 to
    // 31.
    editAccount([](sandbox::Account& account) {
        account.stamina.value = 1;
        account.daily.staminaWorships = 1;
    });
    loginToTab("参拜体力诸神");
    server().refuseRequest("10067", "诸神不在");
    pressButton("参拜");
    confirmBox("诸神不在");

    // The refusal above has used up no worship: this one succeeds and still leaves one for the
    // day.
    pressButton("参拜");
    expect("参拜成功!");
    EXPECT_EQ(gameData.playerData.phy_strength, 31);
    // The number left is a label of its own, so it is looked up beside its text and must stand on
    // the same line.
    EXPECT_EQ(expect(Target("1").exactly().near("你今天还有")).middle.y, expect("你今天还有").middle.y);
    pressButton("参拜");
    expect("参拜次数已经用完");
    // The exact match is needed because the word is also part of other names on this tab, such as
    // its title.
    EXPECT_FALSE(shows(Target("参拜").exactly()));
    visitRecharge();
    expect("参拜次数已经用完");
}

TEST_F(ActivityTabsJourney, AFullGaugeIsNotWorshippedFor) {
    loginToTab("参拜战斗圣佛");
    pressButton("参拜");
    expect("战意值已满!");
    // The client itself turns a full gauge away, so no request goes out.
    EXPECT_EQ(sent("10066"), 0u);

    // Taken before the worship, because the server's account changes with it. Only the client's
    // gauge is set to 0 below; the result must follow from the server's value, so it is before +
    // 30 and not 30.
    const int before = account().warWill.value;
    gameData.playerData.war_will = 0;
    pressButton("参拜");
    EXPECT_EQ(gameData.playerData.war_will, before + 30);
}

TEST_F(ActivityTabsJourney, TheGiftIsClaimedOnceEvenWithoutItsPicture) {
    loginAs();
    gameData.sysData.activities_gift_image = "absent.png";
    // The name is registered before the tab asks for the picture.
    allowMissing("absent.png");
    openHub();
    pressTab("活动礼包");
    pressButton("领取");
    confirmBox("活动奖励已发放");
    EXPECT_EQ(tasksTitled("活动礼包"), 1);
    press("圆弧按钮灰");

    pressTab("领取礼包");
    pressTab("活动礼包");
    press("圆弧按钮灰");
    // Counts over the whole journey: neither the grey button nor the tab built anew has sent a
    // second claim.
    EXPECT_EQ(sent("10073"), 1u);
}

TEST_F(ActivityTabsJourney, AGiftCodeWorksOnce) {
    loginToTab("领取礼包");
    pressButton("领取");
    confirmBox("请输入礼包码");
    // An empty code is turned away by the client, without a request.
    EXPECT_EQ(sent("10075"), 0u);

    press("输入框");
    type("VASKOR");
    pressButton("领取");
    expect("提示-领取成功");
    EXPECT_EQ(tasksTitled("兑换礼包"), 1);
    // The same code goes out again without being typed anew, and this time the server's refusal is
    // shown.
    pressButton("领取");
    confirmBox("已经使用过了");
}

TEST_F(ActivityTabsJourney, AnInvitationRewardsBothPlayers) {
    const int inviter = server().account("friend").id;
    loginToTab("邀请有礼");
    expect(gameData.playerData.invitation_code);
    pressButton("确定");
    confirmBox("请填写邀请码");

    press("小黑框");
    // An invitation code is the letter V followed by the inviter's account id.
    type("V" + std::to_string(inviter));
    pressButton("确定");
    confirmBox("邀请码验证成功");
    EXPECT_TRUE(lastRequest("10069").isMember("imei"));
    EXPECT_EQ(tasksTitled("邀请有礼"), 1);
    EXPECT_EQ(server().account("friend").events.invited, 1);

    pressButton("确定");
    confirmBox("已经接受过邀请");
}

TEST_F(ActivityTabsJourney, TheLuckyDrawCostsIngotsOnceTheFreeOnesAreGone) {
    // Two draws used leave one free draw; after it the tab states the price.
    editAccount([](sandbox::Account& account) { account.daily.luckyDraws = 2; });
    loginToTab("幸运抽奖");
    expect("次免费抽奖机会");
    pressButton("抽奖");
    expect("每次抽奖花费20元宝");
    expect("恭喜你!你抽中了");
    expect("等级大字符+");
    EXPECT_EQ(gameData.playerData.coin, account().coin);
    EXPECT_EQ(gameData.playerData.ingot, account().ingot);

    // The server's draw is replaced by a fixed answer, so that each type shows its own prize: "0"
    // the coins, "1" the ingots.
    for (const auto& [type, prize] : {std::pair{"0", "大铜钱"}, {"1", "大元宝"}}) {
        wait(6);
        server().replaceAnswer("10068", std::string(R"({"state": true, "val": 500, "type": )") + type + "}");
        pressButton("抽奖");
        expect(prize);
        snap(std::string("activity-lucky") + type);
    }

    // One ingot short of the price of 20.
    editAccount([](sandbox::Account& account) { account.ingot = 19; });
    pressButton("抽奖");
    expect("元宝不足");
    visitRecharge();
    // The tab built anew writes a space before the 20, while the line set after a draw has none,
    // so the two expected texts differ on purpose.
    expect("每次抽奖花费 20元宝");
}

// The payment's return may replace the hub while a tab waits for an answer. A refusal that comes after that
// shows nothing over the home map: neither the question that leads to the recharge screen nor the box.
TEST_F(ActivityTabsJourney, ARefusalAfterTheTabHasGoneShowsNothing) {
    // One request that a tab can send: `ask` makes the presses that send `command`, and `code`
    // goes into the refusal that comes back too late.
    struct Case {
        const char* tab;
        const char* command;
        int code;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"幸运抽奖", "10068", REPLY_CODE_NO_INGOTS, [&] { pressButton("抽奖"); }},
        {"领取礼包", "10081", REPLY_CODE_NO_INGOTS, [&] { pressTab("幸运转盘"); }},
        {"幸运转盘", "10074", REPLY_CODE_NO_INGOTS, [&] { press("翻牌按钮"); }},
        {"幸运转盘", "10076", REPLY_CODE_NO_INGOTS,
         [&] {
             press("翻牌按钮");
             // A draw on a face-down board is stopped by the client, so the cards must be turned
             // before the button is pressed.
             expectGone("牌底");
             press("抽奖按钮");
         }},
        {"幸运转盘", "10076", 1,
         [&] {
             // The case before has had a board dealt, so this one flips nothing and only waits
             // until the cards lie open. It depends on that order.
             expectGone("牌底");
             press("抽奖按钮");
         }},
        {"参拜体力诸神", "10067", 1, [&] { pressButton("参拜"); }},
        {"活动礼包", "10073", 1, [&] { pressButton("领取"); }},
        {"领取礼包", "10075", 1,
         [&] {
             press("输入框");
             type("VASKOR");
             pressButton("领取");
         }},
        {"邀请有礼", "10069", 1,
         [&] {
             press("小黑框");
             type("V1");
             pressButton("确定");
         }},
    };
    // Nothing on the client's side may hold the requests back: a full gauge, for one, would send
    // no worship at all.
    editAccount([](sandbox::Account& account) {
        account.ingot = 100;
        account.stamina.value = 1;
        account.daily.staminaWorships = 1;
    });
    loginAs();
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.command);
        openHub();
        pressTab(refusal.tab);
        const std::string answer =
            fmt::format(R"({{"state": false, "code": {}, "msg": "晚到的拒绝"}})", refusal.code);
        // Counted afresh for each case, because the login is shared and one command occurs in
        // several cases.
        const std::size_t sentBefore = sent(refusal.command);
        answerAfterTheScreenIsReplaced(refusal.command, refusal.ask,
                                       [answer](const std::string&) { return answer; });
        // Proves that the request went out; otherwise the two checks for absence would also pass
        // when nothing had happened.
        EXPECT_EQ(sent(refusal.command), sentBefore + 1);
        EXPECT_FALSE(shows(kNoIngotsText));
        EXPECT_FALSE(shows("晚到的拒绝"));
    }
}

}  // namespace
}  // namespace vaskor
