/*
 * Shows the question and copies the return view into the handler, since the tap comes long after
 * this call has ended.
 */
#include "RechargeQuestion.h"

#include "MainFrameScene.h"
#include "MessageBox.h"

namespace vaskor {

void askToRecharge(const RechargeQuestion& question) {
    const auto recharge = [returnViewId = question.returnViewId] {
        // Tests for presence, since 0 is a valid target.
        if (returnViewId) return MainFrameScene::getStorCredit(*returnViewId);
        MainFrameScene::Nogolt();
    };
    MessageBox::AskMsg(question.title, question.text, {}, Handler::unbound(recharge), {}, "充值");
}

}  // namespace vaskor
