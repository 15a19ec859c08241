#include "engine/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Queue = std::vector<std::function<void()>>;

std::mutex queueMutex;
Queue queue;

/// The work is run and destroyed outside the lock, since either may post more.
Queue takeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void runPostedWork() {
    for (const auto& work : takeQueue()) work();
}

std::size_t postedWork() {
    const std::lock_guard lock(queueMutex);
    return queue.size();
}

void discardPostedWork() {
    takeQueue();
}

}  // namespace engine
