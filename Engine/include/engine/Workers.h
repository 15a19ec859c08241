// The background threads: one per HTTP transfer, and those that the application starts. They are kept in one
// place so that a virtual clock can wait for them and a shutdown can end them.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>

namespace engine::workers {

/// The body of a thread. It should return soon after its token asks it to stop.
using Job = std::function<void(std::stop_token)>;

/// Runs `job` on a new thread; false when the system refuses one.
bool start(Job job);

/// The number of jobs that have not returned. A transfer posts its completion before it stops counting.
std::size_t running();

/// Blocks until at most `atMost` jobs are running; false when `timeout` passes first.
bool waitUntilIdle(std::chrono::milliseconds timeout, std::size_t atMost = 0);

/// Asks every job to stop and waits for them.
void stopAll();

}  // namespace engine::workers
