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
        sendWhenShown(*screen, timer, send);
    } else {
        screen->scheduleOnce(timer, kPauseSeconds,
                             [screen = screen.get(), timer, send] { sendWhenShown(*screen, timer, send); });
    }
    return true;
}

// A screen that sleeps hidden under another one would lay its wait layer where nobody sees it, and that layer
// would take every touch of the screen shown over it; so its resend waits until it is shown again.
void Resender::sendWhenShown(Node& screen, const std::string& timer, const Callback<>& send) {
    if (screen.shown()) return send();
    screen.scheduleOnce(timer, 0, [screen = &screen, timer, send] { sendWhenShown(*screen, timer, send); });
}

}  // namespace vaskor
