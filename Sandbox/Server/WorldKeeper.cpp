/*
 * Runs requests one at a time against copies of the world and the random generator. `answer` goes
 * through `transact` and turns whatever standard exception comes out of it into JSON.
 */
#include "WorldKeeper.h"

#include <ctime>
#include <iostream>

#include "Files.h"
#include "JsonBuilders.h"
#include "Players.h"

namespace sandbox {
namespace {

World openWorld(const std::filesystem::path& folder) {
    std::optional<World> saved = folder.empty() ? std::nullopt : loadWorld(folder);
    return saved ? std::move(*saved) : newWorld();
}

}  // namespace

// The world is opened from the member, as the parameter has been moved from by then. So `folder_`
// must stay declared before `world_`.
WorldKeeper::WorldKeeper(std::filesystem::path folder, std::uint32_t seed, std::function<Time()> clock,
                         std::string url)
    : folder_(std::move(folder)),
      clock_(std::move(clock)),
      url_(std::move(url)),
      random_(seed),
      world_(openWorld(folder_)) {}

void WorldKeeper::transact(const Request& request, const std::function<void(Visit&)>& work) {
    // Held while `work` runs, so `work` must not call this keeper again: the mutex is not
    // recursive.
    const std::scoped_lock lock(mutex_);
    World world = world_;
    // Copied too, so that a request that throws uses up no random numbers.
    Random random = random_;
    Visit visit{world, request, random, (clock_ ? clock_() : std::time(nullptr)) + clockOffset_, url_};
    work(visit);
    // Comes before the adoption, so that a throw while saving leaves the old world in memory. A
    // request that changes nothing writes nothing.
    if (!folder_.empty() && world != world_) saveWorld(world, folder_);
    world_ = std::move(world);
    random_ = random;
}

Json::Value WorldKeeper::answer(const Request& request, const std::function<Json::Value(Visit&)>& handler) {
    try {
        Json::Value blocks;
        transact(request, [&](Visit& visit) { blocks = handler(visit); });
        // A handler that has set "state" itself keeps its value.
        if (!blocks.isMember("state")) blocks["state"] = true;
        return blocks;
    } catch (const Refusal& refusal) {
        return refusalJson(refusal);
    } catch (const std::exception& error) {
        // The details go to the server's error output; the client gets a general message.
        std::cerr << "sandbox: " << error.what() << '\n';
        return refusalJson({Code::Refused, "服务器出错了"});
    }
}

void WorldKeeper::advanceClock(Time seconds) {
    const std::scoped_lock lock(mutex_);
    clockOffset_ += seconds;
}

Json::Value refusalJson(const Refusal& refusal) {
    return object({{"state", false}, {"code", static_cast<int>(refusal.code)}, {"msg", refusal.what()}});
}

}  // namespace sandbox
