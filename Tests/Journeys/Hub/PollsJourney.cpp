// What the hub does by itself: the badge poll, the notice line and the payment poll.
#include <algorithm>

#include "GameData.h"
#include "GameNative.h"
#include "Journey.h"

namespace vaskor {
namespace {

using PollsJourney = Journey;

// Each test logs in, lets frames run and judges the hub's timers by the requests sent, the texts
// or screens shown or the values in gameData. Where an answer matters, it is set on the server
// first, because the request goes out on a beat that the test does not control. The lengths of the
// waits are part of the checks: they end after one beat and before the next.
constexpr const char* kPoll = "10090";
constexpr const char* kCheckOrder = "10056";
constexpr const char* kPaidToast = "充值成功";

TEST_F(PollsJourney, AFailedPollKeepsTheBadgesAndAGoodOneRewritesThem) {
    loginAs();
    // The count is taken once the new answer is in place, so the request waited for gets that
    // answer; the last wait leaves time to apply it.
    const auto poll = [&](const std::string& answer, int status = 200) {
        server().replaceAnswer(kPoll, answer, status);
        const auto before = sent(kPoll);
        waitUntil([&] { return sent(kPoll) > before; }, 31);
        wait(1.1);
    };
    const auto tasks = gameData.taskList.size();

    poll(R"({"new_chat": true, "new_stone": true})");
    expect("地图-新消息");
    for (const auto& [answer, status] : {std::pair{"", 500}, {R"({"state": false, "msg": "忙"})", 200}}) {
        poll(answer, status);
        EXPECT_TRUE(gameData.new_chat && gameData.new_stone) << status;
        expect("地图-新消息");
        expect("新提示");
        EXPECT_EQ(gameData.taskList.size(), tasks);
    }

    // Neither flag is in this answer and both go off, so a missing flag counts as false. An empty
    // task_data leaves the list alone.
    poll(R"({"state": true, "new_task": false, "task_data": []})");
    EXPECT_FALSE(shows("地图-新消息") || gameData.new_chat || gameData.new_stone);
    EXPECT_EQ(gameData.taskList.size(), tasks);
}

TEST_F(PollsJourney, NoticesTakeTurnsAndLongOnesGetMoreTime) {
    loginAs();
    const std::string shortNotice(55, 'a');
    const std::string longNotice(56, 'b');
    gameData.notiList.resize(2);
    gameData.notiList[0]->title = shortNotice;
    gameData.notiList[1]->title = longNotice;
    const auto secondsUntil = [&](const std::string& notice) {
        const auto start = frame();
        expect(notice);
        return static_cast<double>(frame() - start) / 60;
    };

    // Starts the measuring as a notice appears. The 56 letters then stay for 14 s and the 55 for
    // 10 s, so the limit lies between the two lengths.
    expect(longNotice);
    EXPECT_NEAR(secondsUntil(shortNotice), 14, 0.2);
    EXPECT_NEAR(secondsUntil(longNotice), 10, 0.2);
}

TEST_F(PollsJourney, SuccessIsAnnouncedOnlyWhenTheServerHasThePayment) {
    loginAs();
    server().refuseRequest(kCheckOrder, "尚未到账");
    native::nativeCheckPayOrder();
    wait(1.2);
    EXPECT_EQ(views(), std::vector{VIEW_RECHARGE});
    EXPECT_FALSE(shows(kPaidToast));
    wait(3.3);
    EXPECT_EQ(sent(kCheckOrder), 1);
    EXPECT_FALSE(shows(kPaidToast));
    EXPECT_TRUE(logged("check 1"));
    EXPECT_TRUE(logged("尚未到账")) << "the answer is logged";

    server().replaceAnswer(
        kCheckOrder,
        R"({"state": true, "player_data": {"rmb": 30}, "task_data": [{"id": 987654, "state": 0}]})");
    expect(kPaidToast, 4);
    EXPECT_EQ(gameData.playerData.rmb, 30);
    EXPECT_TRUE(findById(gameData.taskList, 987654));
    // Longer than two beats of 3 s, so a poll that outlived the success would show as a third
    // request.
    wait(7);
    EXPECT_EQ(sent(kCheckOrder), 2);
}

TEST_F(PollsJourney, ALaterReturnChecksOnTheBeatOfTheFirst) {
    loginAs();
    server().replaceAnswer(kCheckOrder, R"({"state": true, "player_data": {"rmb": 30}})");
    native::nativeCheckPayOrder();
    wait(4.5);
    EXPECT_EQ(sent(kCheckOrder), 1);
    // Its tick goes on every 3 s, and sends nothing.
    wait(6.5);
    EXPECT_EQ(sent(kCheckOrder), 1);
    native::nativeCheckPayOrder();
    // The second return comes 11 s after the first. A timer started anew would need 3 s, too long
    // for this wait.
    wait(2.5);
    EXPECT_EQ(sent(kCheckOrder), 2);
}

TEST_F(PollsJourney, APaymentReturnLeavesAnExplorationInPeace) {
    editAccount([](sandbox::Account& account) { account.exploration.stage = 2101; });
    loginAs();
    native::nativeCheckPayOrder();
    // Pressed before the return's timer has opened the recharge, which then stays away while the
    // check is still sent.
    press("探险按钮");
    wait(4.5);
    EXPECT_EQ(views(), std::vector{VIEW_EXPLORE});
    EXPECT_EQ(sent(kCheckOrder), 1);
}

TEST_F(PollsJourney, ASecondReturnRestartsTheTenChecksOnTheSameRechargeScreen) {
    loginAs();
    server().refuseRequest(kCheckOrder, "尚未到账", 1, sandbox::Server::kAlways);
    native::nativeCheckPayOrder();
    wait(7.5);
    native::nativeCheckPayOrder();
    // Ten checks 3 s apart take 30 s, so an eleventh would show.
    wait(40);
    EXPECT_EQ(sent(kCheckOrder), 2 + 10);
    EXPECT_EQ(std::ranges::count(views(), VIEW_RECHARGE), 1);
}

}  // namespace
}  // namespace vaskor
