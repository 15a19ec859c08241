/*
 * Advances the actions and timers of a node while their callbacks may change the same lists. Each
 * pass walks a copy of the list, whose references keep removed items alive, and a flag on the item
 * tells the pass to skip it. Items added during a pass wait for a later one.
 */
#include "Schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

void Schedule::addAction(Action action) {
    actions_.push_back(make<Performance>(Performance{std::move(action)}));
}

void Schedule::stopActions() {
    for (const auto& performance : std::exchange(actions_, {})) performance->stopped = true;
}

void Schedule::advanceActions(Node& node, double seconds) {
    for (const auto& performance : std::vector(actions_)) advance(performance, node, seconds);
}

void Schedule::beginNewActions(Node& node) {
    // New actions are appended, so a last one that has begun means there is nothing to do.
    if (actions_.empty() || actions_.back()->run) return;
    for (const auto& performance : std::vector(actions_)) {
        if (!performance->run) advance(performance, node, 0);
    }
}

void Schedule::advance(const Ref<Performance>& performance, Node& node, double seconds) {
    if (performance->stopped || !node.running()) return;
    // The action starts at its first turn, not when added, so it sees the node as it is then.
    if (!performance->run) performance->run = performance->action.start(node);
    // The reference points into the caller's copy, so erasing from actions_ cannot shift it. If
    // the action was stopped meanwhile, nothing is found to erase.
    if (performance->run->advance(seconds, performance->stopped)) std::erase(actions_, performance);
}

void Schedule::setTimer(std::string_view key, float interval, bool repeats, std::function<void()> function) {
    // An existing timer is changed in place and keeps the time it has already counted.
    auto timer = findTimer(key);
    if (!timer) {
        timer = timers_.emplace_back(make<Timer>());
        timer->key = key;
    }
    timer->interval = interval;
    timer->repeats = repeats;
    timer->function = std::move(function);
}

void Schedule::cancelTimer(std::string_view key) {
    if (const auto timer = findTimer(key)) {
        timer->cancelled = true;
        std::erase(timers_, timer);
    }
}

void Schedule::cancelTimers() {
    for (const auto& timer : std::exchange(timers_, {})) timer->cancelled = true;
}

bool Schedule::hasTimer(std::string_view key) const {
    return findTimer(key) != nullptr;
}

void Schedule::advanceTimers(const Node& node, double seconds) {
    for (const auto& timer : std::vector(timers_)) {
        if (timer->cancelled || !node.running()) continue;
        timer->elapsed += seconds;
        if (timer->elapsed + kTimeTolerance < timer->interval) continue;
        // Less than a frame is carried over: enough not to drift, too little to fire in bursts.
        const double late = timer->elapsed - timer->interval;
        // With an interval of 0.04 s and frames of 1/60 s it fires at 0.05 and carries 0.01. For
        // an interval of 0 the lateness equals the frame, so nothing is carried.
        timer->elapsed = late < seconds ? late : 0;
        // Has to precede the call: a one-shot function that sets its own key again would otherwise
        // lose the new timer.
        if (!timer->repeats) cancelTimer(timer->key);
        // The function may reschedule its own key, which replaces it.
        const auto function = timer->function;
        function();
    }
}

Ref<Schedule::Timer> Schedule::findTimer(std::string_view key) const {
    const auto found = std::ranges::find_if(timers_, [key](const auto& timer) { return timer->key == key; });
    return found == timers_.end() ? nullptr : *found;
}

}  // namespace engine
