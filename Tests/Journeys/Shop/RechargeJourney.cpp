/*
 * Buys ingots through the recharge page, from a refused draw to the claimed reward, and checks the
 * page's way back. A payment places an order with 10055, shows a payment page and polls with 10056
 * for the result a limited number of times. The last two tests call single functions without
 * logging in, and the one that fixes the clock and the random source has to clear them itself.
 */
#include "GLPay.h"
#include "LogCapture.h"
#include "MainFrameScene.h"
#include "ShopTest.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "storeCreditViewKpHub.h"

namespace vaskor {
namespace {

using RechargeJourney = ShopTest;

constexpr const char* kPaidToast = "提示-充值成功";
constexpr const char* kReady = "ready show alipay";

TEST_F(RechargeJourney, ARefusedDrawLeadsToAPaymentWhoseIngotsAreClaimed) {
    editAccount([](sandbox::Account& account) {
        account.ingot = 0;
        account.items.clear();
        account.tasks.clear();
    });
    loginAs();
    openShop("元宝抽奖");
    // The failed answer serves one request, so the second press reaches the server, which refuses
    // for lack of ingots.
    server().replaceAnswer("10017", "", 500);
    press(Target("抽一次").exactly());
    answerBox("确定");
    wait(1.5);
    press(Target("抽一次").exactly());
    answerBox("充值");
    expectOnly(VIEW_RECHARGE);
    wait(1.5);
    snap("shop-recharge");

    {
        const support::LogCapture logged;
        press(Target("320元宝").exactly());
        expect("30.00 元");
        // The order's answer is logged after the payment page has been announced.
        EXPECT_LT(logged.lineWith(kReady), logged.lineWith("callback_url"));
        // lineWith returns the number of lines when nothing matches, so this check is needed to
        // prove that the line was logged at all.
        EXPECT_LT(logged.lineWith("callback_url"), logged.lines.size());
    }
    EXPECT_EQ(gameData.payOrderId, account().payments.orders.back().id);
    press("确认支付");
    expect(kPaidToast);
    press("返回按钮");
    expectOnly(VIEW_STORE);

    press("探险-按钮");
    press("地图-奖励图标");
    wait(1.5);
    press("充值到账");
    // The account began at 0, so the 320 come from the claimed reward alone.
    EXPECT_EQ(gameData.playerData.ingot, 320);
}

TEST_F(RechargeJourney, ACancelledPaymentIsNeverAnnouncedAndItsPollEnds) {
    loginAs();
    openShop("充值");
    server().refuseRequest("10055", "暂停充值");
    {
        const support::LogCapture logged;
        press(Target("60元宝").exactly());
        EXPECT_FALSE(shows("取消支付"));
        EXPECT_LT(logged.lineWith("暂停充值"), logged.lines.size());
        EXPECT_EQ(logged.lineWith(kReady), logged.lines.size());
    }

    press(Target("60元宝").exactly());
    press("取消支付");
    // Looks throughout the wait, so that even a brief toast would be seen. The poll must have
    // stopped after ten requests.
    EXPECT_FALSE(runUntil([this] { return shows(kPaidToast); }, 36));
    EXPECT_EQ(sent("10056"), 10);
    expectOnly(VIEW_RECHARGE);
}

TEST_F(RechargeJourney, BackLeadsToTheScreenOfTheReturnIdAndVipToItsTab) {
    loginAs();
    for (const auto& [returnId, screen] : {std::pair{VIEW_EQUIP_DETAIL, VIEW_BAG_LIST},
                                           {VIEW_ELITE_STAGES, VIEW_ELITE},
                                           {VIEW_BATTLEFIELD_STAGES, VIEW_BATTLEFIELD},
                                           {VIEW_ARENA, VIEW_ARENA},
                                           {VIEW_ACTIVITY_LIST, VIEW_ACTIVITY_STAGES},
                                           {VIEW_TASKS, VIEW_STORE}}) {
        MainFrameScene::getStorCredit(returnId);
        press("返回按钮");
        expectOnly(screen);
    }
    gameData.reChargeList.at(0)->type = "28";
    press("商店充值按钮");
    wait(1.5);
    EXPECT_FALSE(reads("60元宝"));
    press("活动VIP特权按钮");
    expectOnly(VIEW_ACTIVITIES);
    expect("你现在是 VIP");
    press("商店按钮");
    expectOnly(VIEW_STORE);
}

TEST(RechargeTest, TheHeapGrowsWithTheNumberInTheTitle) {
    // The number is read from the start of the title: 50 gives the first heap, 101 the third, and
    // one too big for 32 bits still the fourth. Another leading character, a space or a sign gives
    // no picture, though strtol would accept the last two.
    for (const auto& [title, heap] : {std::pair{"50元宝", "任务_元宝1.png"},
                                      {"100元宝", "任务_元宝2.png"},
                                      {"101", "任务_元宝3.png"},
                                      {"99999999999", "任务_元宝4.png"},
                                      {"月卡30", ""},
                                      {" 300元宝", ""},
                                      {"+60元宝", ""},
                                      {"-300元宝", ""}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(storeCreditViewKpHub::getImg(title), heap);
    }
}

TEST(RechargeTest, AnOrderIdRunsItsNumbersTogetherUnpadded) {
    setClockSource([] {
        std::tm moment{};
        strptime("2013-01-05 09:04:03", "%F %T", &moment);
        // -1 lets mktime work out daylight saving time, so that the local hour stays 9.
        moment.tm_isdst = -1;
        return std::mktime(&moment);
    });
    setRandomSource([] { return 7U; });
    // 2013, 1, 5, 9, 4, 3, the random 7 and the argument 1234 are joined without leading zeros.
    EXPECT_EQ(GLPay::createOrderId(1234), "20131594371234");
    setClockSource({});
    setRandomSource({});
}

}  // namespace
}  // namespace vaskor
