// Spreads independent pieces of work over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace sandbox::packs {

/// Calls `work(i)` for every i below `count`. When some fail, the first of them is rethrown at the end.
template <typename Work>
void inParallel(std::size_t count, const Work& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                try {
                    work(i);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            }
        });
    }
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace sandbox::packs
