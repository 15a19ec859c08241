// Hands work from any thread to the main thread, where all game code runs.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Queues `work` for the next step. Callable from any thread; the work never runs inside this call.
void postToMainThread(std::function<void()> work);

/// Runs the work queued so far, in order; what it posts in turn waits for the next call.
/// The director calls this once per step.
void runPostedWork();

/// The number of works queued and not yet run; a transfer's completion counts from the moment it is queued.
std::size_t postedWork();

/// Drops the queued work without running it.
void discardPostedWork();

}  // namespace engine
