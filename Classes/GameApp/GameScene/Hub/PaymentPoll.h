// After a payment page has returned, asks the server every 3 s, ten times at most, whether the money has
// come.
#pragma once

#include "Common.h"

namespace vaskor {

class Answer;
class BottomBar;

class PaymentPoll {
public:
    // The hub owns the poll and carries its timers and its requests.
    PaymentPoll(Node& hub, const BottomBar& bar) : hub_(hub), bar_(bar) {}

    // After a second, shows the recharge screen and begins to ask, counting from the first try again.
    void start();

private:
    void alipayReturnBackTimer();
    void checkPayOrder();
    void checkPayOrderFinish(const Answer& answer);

    Node& hub_;
    const BottomBar& bar_;
    int payCheckCount = 0;
};

}  // namespace vaskor
