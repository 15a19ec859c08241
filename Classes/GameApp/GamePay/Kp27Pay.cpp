/*
 * Keeps a copy of the order and hands its five fields to a Java method of the activity through
 * JNI.
 */
#include "Kp27Pay.h"

#include "GLSys.h"
#include "engine/Log.h"

namespace vaskor {

void Kp27Pay::payment(const PayOrder& order) {
    order_ = order;
    engine::log("Kp27 payment of order {}", order_.id);
    const engine::java::Object activity = GLSys::getActivity();
    // The signature fixes the argument list below: three strings, a float and a string, in this
    // order. That is why the whole amount is cast to float.
    const engine::java::Method pay{
        kJNIPakageName, "kp27_pay",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V"};
    // The page is announced only once it can be shown.
    if (!engine::java::has(activity, pay)) return;
    engine::log("ready show alipay");
    engine::java::call(
        activity, pay,
        {order_.id, order_.subject, order_.body, static_cast<float>(order_.amount), order_.callbackUrl});
}

}  // namespace vaskor
