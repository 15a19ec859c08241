/*
 * Runs each job on a thread of its own and lets callers count, await or stop the jobs. The free
 * functions pass on to a single pool, whose mutex guards the list and the count. A thread cannot
 * join itself, so a finished job merely marks its entry, which the next start() or stopAll()
 * clears away.
 */
#include "engine/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine::workers {
namespace {

class Pool {
public:
    ~Pool() { stopAll(); }

    bool start(Job job) {
        const std::lock_guard lock(mutex_);
        // Erasing an entry joins its thread. This cannot deadlock although the mutex is held,
        // because the mark is set in finish(), after which the thread needs the mutex no more.
        workers_.remove_if([](const Worker& worker) { return worker.finished; });
        Worker& worker = workers_.emplace_back();
        try {
            // The reference stays valid because a list does not move its elements, not even when
            // stopAll() splices them. An exception leaving the job would end the program.
            worker.thread = std::jthread([this, &worker, job = std::move(job)](std::stop_token stop) mutable {
                job(std::move(stop));
                // Frees what the job captured before it counts as done, so nothing of it is left
                // when waitUntilIdle() returns.
                job = nullptr;
                finish(worker);
            });
        } catch (const std::system_error&) {
            workers_.pop_back();
            return false;
        }
        // A quick job cannot lower the count before this, since finish() waits for the mutex held
        // here.
        ++running_;
        return true;
    }

    std::size_t running() {
        const std::lock_guard lock(mutex_);
        return running_;
    }

    bool waitUntilIdle(std::chrono::milliseconds timeout, std::size_t atMost) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return running_ <= atMost; });
    }

    // Must not be called from a job, whose thread would then join itself.
    void stopAll() {
        std::list<Worker> stopping;
        {
            const std::lock_guard lock(mutex_);
            // The entries are taken out under the lock but joined without it, as finish() needs
            // the mutex.
            stopping.splice(stopping.end(), workers_);
        }
        // All are asked before the first join, so they wind down side by side.
        for (Worker& worker : stopping) worker.thread.request_stop();
        for (Worker& worker : stopping) worker.thread.join();
    }

private:
    struct Worker {
        bool finished = false;
        std::jthread thread;
    };

    void finish(Worker& worker) {
        const std::lock_guard lock(mutex_);
        worker.finished = true;
        --running_;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Worker> workers_;
    std::size_t running_ = 0;
};

/// Made on first use and so destroyed before the log and the main thread's queue, which jobs write to.
Pool& pool() {
    static Pool instance;
    return instance;
}

}  // namespace

bool start(Job job) {
    return pool().start(std::move(job));
}

std::size_t running() {
    return pool().running();
}

bool waitUntilIdle(std::chrono::milliseconds timeout, std::size_t atMost) {
    return pool().waitUntilIdle(timeout, atMost);
}

void stopAll() {
    pool().stopAll();
}

}  // namespace engine::workers
