/*
 * Reads a gift code from an edit box and sends it to the server. An accepted answer brings task
 * data, which goes into gameData. The button is not disabled afterwards, so another code can be
 * entered on the same tab.
 */
#include "RiskActivitiesGiftBagGet.h"

#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "InputBox.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kCodeBoxAt{320, 446};
constexpr Size kCodeBoxSize{467, 67};
constexpr Point kRedeemAt{320, 280};
constexpr char kPrompt[] = "请输入礼包码";

}  // namespace

bool RiskActivitiesGiftBagGet::GetIn() {
    addTopPanel();
    const auto backdrop = addBackdrop("大方框.png");
    // Kept in a member because Lottery reads the text only when the button is pressed.
    codeBox_ =
        add(inputBox("活动-领取礼包-输入框.png", kCodeBoxSize, {.placeholder = kPrompt, .maxLength = 15}),
            kCodeBoxAt, 10);
    backdrop->add(roundButton(kRoundRedButton, "领取", {this, &RiskActivitiesGiftBagGet::Lottery}),
                  kRedeemAt);
    return true;
}

void RiskActivitiesGiftBagGet::Lottery() {
    const std::string code = codeBox_->text();
    // An empty box repeats the prompt as a message and sends nothing; the click sounds only for a
    // code that is sent.
    if (code.empty()) return MessageBox::ConMsg("", kPrompt);
    GameKit::playClickSound();
    DataRobot::shareDataRobot().reward_activities_gift_cdkey(code,
                                                             {this, &RiskActivitiesGiftBagGet::Lotteryfin});
}

void RiskActivitiesGiftBagGet::Lotteryfin(const Answer& answer) {
    if (refusedTooLate(answer)) return;
    if (!answer.ok()) return showRefusal(answer);
    gameData.editTaskList(answer["task_data"]);
    MessageBox::showMsg("提示-领取成功.png");
}

}  // namespace vaskor
