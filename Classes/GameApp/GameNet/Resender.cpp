#include "Resender.h"

#include "Common.h"

#include <fmt/format.h>

namespace vaskor {
namespace {

constexpr int kMaxFailures = 5;
constexpr float kPauseSeconds = 1;

}  // namespace

bool Resender::handled(const Answer& answer, const Callback<>& send) {
    const Ref<Node> screen = send.target();
    if (!screen || !screen->running()) return !answer.ok();

    // A screen may have several resenders, so each needs a timer of its own.
    const std::string timer = fmt::format("resend {}", fmt::ptr(this));
    screen->unschedule(timer);
    if (answer.ok() || ++failures_ == kMaxFailures) {
        failures_ = 0;
        return false;
    }
    if (failures_ == 1) {
        send();
    } else {
        screen->scheduleOnce(timer, kPauseSeconds, send);
    }
    return true;
}

}  // namespace vaskor
