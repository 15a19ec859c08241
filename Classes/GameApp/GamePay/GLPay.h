// The base of the payment wrappers. A wrapper hands one order to a platform and waits for nothing: the
// outcome is learnt later, when the Java side reports that the payment page has returned and the hub asks the
// server.
#pragma once

#include <string>

namespace vaskor {

// An order as the game server has made it out.
struct PayOrder {
    std::string id;
    std::string subject;
    std::string body;
    int amount = 0;           // in whole currency units
    std::string callbackUrl;  // where the platform reports the payment
};

class GLPay {
public:
    virtual ~GLPay() = default;

    // The local date and time, a random number below 1000 and the player's id, run together without padding.
    static std::string createOrderId(int playerId);

    virtual bool init() { return true; }
    virtual void payment(const PayOrder&) {}

protected:
    PayOrder order_;
};

}  // namespace vaskor
