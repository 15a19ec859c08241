#include "PaymentPoll.h"

#include "BottomBar.h"
#include "DataRobot.h"
#include "GameData.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Payload.h"

namespace vaskor {
namespace {

constexpr const char* kCheckTimer = "payment check";
constexpr float kStartDelay = 1;
constexpr float kCheckSeconds = 3;
constexpr int kMaxChecks = 10;

}  // namespace

void PaymentPoll::start() {
    hub_.scheduleOnce("payment return", kStartDelay, [this] { alipayReturnBackTimer(); });
}

void PaymentPoll::alipayReturnBackTimer() {
    // The player may have moved on meanwhile. A battle, an exploration or a hero's detail is left in peace.
    if (!viewLayer.childByTag(VIEW_RECHARGE) && bar_.usable()) MainFrameScene::getStorCredit(0);
    payCheckCount = 0;
    // The tick stays after the last check, and a later return goes on with it at its beat.
    hub_.schedule(kCheckTimer, kCheckSeconds, [this] { checkPayOrder(); });
}

void PaymentPoll::checkPayOrder() {
    if (payCheckCount >= kMaxChecks) return;
    log("check {}", ++payCheckCount);
    DataRobot::shareDataRobot().CheckPayOrder(
        {&hub_, [this](const Answer& answer) { checkPayOrderFinish(answer); }});
}

void PaymentPoll::checkPayOrderFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (!answer.ok()) return;
    payCheckCount = kMaxChecks;
    gameData.editTaskList(answer["task_data"]);
    if (answer["player_data"].has("rmb")) gameData.playerData.rmb = answer["player_data"]["rmb"].integer();
    MessageBox::showMsg("提示-充值成功-请到奖励领取.png");
}

}  // namespace vaskor
