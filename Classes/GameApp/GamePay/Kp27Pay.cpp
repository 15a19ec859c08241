#include "Kp27Pay.h"

#include "GLSys.h"
#include "engine/Log.h"

namespace vaskor {

void Kp27Pay::payment(const PayOrder& order) {
    order_ = order;
    engine::log("Kp27 payment of order {}", order_.id);
    engine::log("ready show alipay");
    GLSys::callActivity(
        "kp27_pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
        {order_.id, order_.subject, order_.body, static_cast<float>(order_.amount), order_.callbackUrl});
}

}  // namespace vaskor
