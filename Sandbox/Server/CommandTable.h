// The numbered game commands. Each family is one file of Commands/ that ends with its table.
#pragma once

#include <string_view>
#include <vector>

#include "Random.h"
#include "Refusal.h"
#include "Request.h"
#include "World.h"

namespace sandbox {

/// Under the server's address: where a payment reports, by a POST of "order_id=<id>", that it was made.
inline constexpr const char* kPaymentPage = "paid";

/// One request at work. `world` is a draft that becomes the real one only when the handler returns.
struct Visit {
    World& world;
    const Request& request;
    Random& random;
    Time now;
    const std::string& url;  ///< the server's own address
};

/// A request of a signed-in player, whose gauges and daily counts are already up to date.
struct Context : Visit {
    Account& account;
};

struct Command {
    std::string_view number;
    /// Returns the answer's blocks; "state" true is added unless they say otherwise, as a failure does
    /// that is to be paid for.
    Json::Value (*handle)(Context&);
};

using CommandFamily = std::vector<Command>;

CommandFamily hubCommands();
CommandFamily activityCommands();
CommandFamily contestCommands();
CommandFamily bagCommands();
CommandFamily growthCommands();
CommandFamily fightCommands();
CommandFamily exploreCommands();
CommandFamily gateCommands();
CommandFamily teamCommands();
CommandFamily tutorialCommands();
CommandFamily shopCommands();
CommandFamily friendCommands();
CommandFamily chatCommands();
CommandFamily stoneCommands();

/// What "10018" does when it names a dimension gate in place of a stage.
Json::Value enterGate(Context& context);

/// Null for an unknown number.
const Command* findCommand(std::string_view number);

}  // namespace sandbox
