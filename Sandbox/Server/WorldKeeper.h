// Owns the world, and is the only way to it. Every change is made on a draft, which is saved and adopted
// only when the change runs to its end: that is why a refusal changes nothing. Any thread may call.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "CommandTable.h"

namespace sandbox {

class WorldKeeper {
public:
    /// With an empty folder nothing is loaded or saved; with an empty clock the system's is used.
    WorldKeeper(std::filesystem::path folder, std::uint32_t seed, std::function<Time()> clock,
                std::string url);

    /// Runs `work` on a draft. What it throws is passed on.
    void transact(const Request& request, const std::function<void(Visit&)>& work);

    /// The handler's blocks with "state" true, or else its refusal with "state" false, "code" and "msg".
    Json::Value answer(const Request& request, const std::function<Json::Value(Visit&)>& handler);

    void advanceClock(Time seconds);

private:
    std::mutex mutex_;
    std::filesystem::path folder_;
    std::function<Time()> clock_;
    std::string url_;
    Time clockOffset_ = 0;
    Random random_;
    World world_;
};

Json::Value refusalJson(const Refusal& refusal);

}  // namespace sandbox
