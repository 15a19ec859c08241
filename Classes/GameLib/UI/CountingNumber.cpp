/*
 * Runs a count on a repeating timer that shows quarter steps, then stops itself and reports the
 * exact target.
 */
#include "CountingNumber.h"

namespace vaskor {
namespace {

constexpr std::string_view kTimer = "count";
constexpr float kTickSeconds = 0.05f;
constexpr double kSharePerTick = 0.25;
constexpr int kLastStep = 5;

}  // namespace

void CountingNumber::count(int from, int to) {
    from_ = from;
    to_ = to;
    step_ = 0;
    if (from == to) return finish();
    schedule(kTimer, kTickSeconds, &CountingNumber::tick);
}

void CountingNumber::stopCounting() {
    unschedule(kTimer);
}

void CountingNumber::tick() {
    if (step_ == kLastStep) return finish();
    // Subtracting as double avoids integer overflow between distant values.
    const double distance = static_cast<double>(to_) - from_;
    // From 0 to 100 this shows 0, 25, 50, 75, 100; the sixth tick ends the count.
    showNumber(static_cast<int>(from_ + distance * kSharePerTick * step_));
    ++step_;
}

void CountingNumber::finish() {
    stopCounting();
    showNumber(to_);
    countEnded(to_);
}

}  // namespace vaskor
