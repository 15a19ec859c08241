/*
 * Keeps the requests, the plans and the waiting threads' state under one mutex. `receive` logs a
 * request, runs the watcher and takes the first plan of that name; `wait` then blocks on an
 * interference such as `receive` returns, until its delay is over or until `release` or `close`
 * wakes it.
 */
#include "Wiretap.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t kRememberedRequests = 1000;

}  // namespace

void Wiretap::plan(const std::string& name, Interference interference, int times) {
    const std::scoped_lock lock(mutex_);
    // Zero is not stored: `receive` counts down before it compares with 0, so such a plan would
    // not be used up.
    if (times != 0) plans_.push_back({name, std::move(interference), times});
}

void Wiretap::forgetPlans() {
    const std::scoped_lock lock(mutex_);
    plans_.clear();
}

void Wiretap::watch(std::function<void(const ReceivedRequest&)> watcher) {
    const std::scoped_lock lock(mutex_);
    watcher_ = std::move(watcher);
}

Interference Wiretap::receive(const ReceivedRequest& request) {
    std::function<void(const ReceivedRequest&)> watcher;
    {
        const std::scoped_lock lock(mutex_);
        received_.push_back(request);
        if (received_.size() > kRememberedRequests) received_.pop_front();
        // A copy, so that `watch` may replace the member while the old watcher still runs.
        watcher = watcher_;
    }
    // The watcher may plan for this very request, through the server, which takes the lock.
    if (watcher) watcher(request);

    const std::scoped_lock lock(mutex_);
    const auto plan = std::ranges::find(plans_, request.name, &Plan::name);
    if (plan == plans_.end()) return {};
    Interference interference = plan->interference;
    // A plan for 2 requests drops to 1, then to 0 and goes. The interference is copied first
    // because erasing destroys the plan.
    if (plan->times != Server::kAlways && --plan->times == 0) plans_.erase(plan);
    return interference;
}

std::vector<ReceivedRequest> Wiretap::received(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ReceivedRequest> requests;
    std::ranges::copy_if(received_, std::back_inserter(requests), [&](const ReceivedRequest& request) {
        return name.empty() || request.name == name;
    });
    return requests;
}

void Wiretap::wait(const Interference& interference) {
    std::unique_lock lock(mutex_);
    if (interference.hold) {
        ++held_;
        // A count rather than a flag: when `release` raises it from 4 to 5, threads that saw 4
        // leave, while one that comes later sees 5 and stays.
        changed_.wait(lock, [this, seen = releases_] { return closed_ || releases_ != seen; });
    } else if (interference.delay.count() > 0) {
        // `release` does not shorten a delay, since only `closed_` is tested here.
        changed_.wait_for(lock, interference.delay, [this] { return closed_; });
    }
}

int Wiretap::heldCount() const {
    const std::scoped_lock lock(mutex_);
    return held_;
}

void Wiretap::release() {
    const std::scoped_lock lock(mutex_);
    held_ = 0;
    ++releases_;
    changed_.notify_all();
}

void Wiretap::close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

}  // namespace sandbox
