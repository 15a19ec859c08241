// The rule by which a screen repeats a request that it cannot do without: the first resend goes at once,
// later ones 1 s apart, none from a screen that has closed, none while the screen is hidden (it goes once the
// screen shows again), and the fifth failure in a row is final.
//
//     void View::listFinish(const Answer& answer) {
//         if (resender_.handled(answer, {this, &View::requestList})) return;
//         if (!answer.ok()) return showRefusal(answer);  // or offerRetry, where there is no other way on
//         ...
//     }
//
// A screen keeps one per request.
#pragma once

#include "Answer.h"
#include "engine/Callback.h"

namespace vaskor {

class Resender {
public:
    // True when the answer is a failure that needs nothing more of the screen: `send` has been called or is
    // scheduled on its target, or that target has left the scene. False for a success and for the final
    // failure; both start the count afresh and cancel a resend that is still waiting.
    bool handled(const Answer& answer, const engine::Callback<>& send);

private:
    static void sendWhenShown(engine::Node& screen, const std::string& timer, const engine::Callback<>& send);

    int failures_ = 0;
};

}  // namespace vaskor
