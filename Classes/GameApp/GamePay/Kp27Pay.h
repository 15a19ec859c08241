// Payment through the Kp27 platform, whose page the Java activity opens.
#pragma once

#include "GLPay.h"

namespace vaskor {

class Kp27Pay : public GLPay {
public:
    // Passes the order on unchecked. Nothing happens when the activity lacks the method.
    void payment(const PayOrder& order) override;
};

}  // namespace vaskor
