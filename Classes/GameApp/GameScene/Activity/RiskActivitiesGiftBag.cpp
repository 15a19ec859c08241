/*
 * Shows the picture and text of the gift from gameData.sysData, with a button to claim it. A press
 * sends the request, and Lotteryfin receives the answer. Success is recorded in gameData as well
 * as on the button, so the tab still finds the gift claimed when it is built again.
 */
#include "RiskActivitiesGiftBag.h"

#include "DataRobot.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTextAt{320, 133};
constexpr TextBox kTextBox{{600, 200}, Align::Left, VerticalAlign::Centre};
constexpr Point kClaimAt{320, 253};
constexpr ButtonArt kClaimButton{kRoundRedButton.normal, kRoundRedButton.pressed, "圆弧按钮灰.png"};

}  // namespace

bool RiskActivitiesGiftBag::GetIn() {
    addTopPanel();
    GLRes::loadRes("res.ad.rzp");
    const auto backdrop = addBackdrop(gameData.sysData.activities_gift_image);
    backdrop->add(shadowLabel(gameData.sysData.activities_gift_text, 26, kTextBox), kTextAt);
    claimButton_ =
        backdrop->add(roundButton(kClaimButton, "领取", {this, &RiskActivitiesGiftBag::Lottery}), kClaimAt);
    // The button is made first and disabled afterwards, because disableClaim works on
    // claimButton_.
    if (gameData.playerData.can_get_activities_gift == 0) disableClaim();
    return true;
}

void RiskActivitiesGiftBag::Lottery() {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().reward_activities_gift({this, &RiskActivitiesGiftBag::Lotteryfin});
}

void RiskActivitiesGiftBag::Lotteryfin(const Answer& answer) {
    if (refusedTooLate(answer)) return;
    // A refusal leaves the flag and the button as they were, so the player can press again.
    if (!answer.ok()) return showRefusal(answer);
    gameData.editTaskList(answer["task_data"]);
    MessageBox::ConMsg("提示", "活动奖励已发放");
    gameData.playerData.can_get_activities_gift = 0;
    disableClaim();
}

void RiskActivitiesGiftBag::disableClaim() {
    claimButton_->setTouch(false);
    claimButton_->setEnable(false);
}

}  // namespace vaskor
