// Stands in for the platform's payment page: it shows an order and asks whether to pay. No money is involved.
#pragma once

#include "Panel.h"

namespace desktop {

struct Order {
    std::string id;
    std::string subject;
    std::string description;
    float price = 0;
    /// Where the platform reports a payment to the game server.
    std::string callbackUrl;
};

class PaymentPanel : public Panel {
public:
    /// Each button calls its function, which is to dismiss the panel.
    PaymentPanel(const Order& order, std::function<void()> pay, std::function<void()> cancel);
};

}  // namespace desktop
