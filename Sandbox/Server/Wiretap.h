// The tests' hand on the wire: it remembers the requests, and what is to happen to the coming answers.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "Server.h"

namespace sandbox {

struct Interference {
    std::optional<std::string> replacement;
    int status = 200;
    bool drop = false;
    bool hold = false;
    std::chrono::milliseconds delay{0};
    /// Turns the answer's body into what is sent.
    std::function<std::string(const std::string&)> rewrite;
};

class Wiretap {
public:
    void plan(const std::string& name, Interference interference, int times);
    void forgetPlans();
    void watch(std::function<void(const ReceivedRequest&)> watcher);

    /// Notes the request, and returns what is planned for it: usually nothing.
    Interference receive(const ReceivedRequest& request);
    std::vector<ReceivedRequest> received(const std::string& name) const;

    /// Blocks for as long as the answer is to be delayed or held.
    void wait(const Interference& interference);
    int heldCount() const;
    void release();
    /// Ends every wait, now and from now on.
    void close();

private:
    struct Plan {
        std::string name;
        Interference interference;
        int times = 0;
    };

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Plan> plans_;
    std::function<void(const ReceivedRequest&)> watcher_;
    std::deque<ReceivedRequest> received_;
    int held_ = 0;
    int releases_ = 0;
    bool closed_ = false;
};

}  // namespace sandbox
