// Lets each owner of process-wide game state have it reset at shutdown, so that the game can be launched
// again in the same process. One line beside the state does it:
//
//     const ResetAtShutdown kReset{[] { gameData = {}; }};
#pragma once

#include <functional>

namespace vaskor {

class ResetAtShutdown {
public:
    /// `reset` runs at every shutdown, after the last scene has gone and in no particular order.
    explicit ResetAtShutdown(std::function<void()> reset);

    static void runAll();
};

}  // namespace vaskor
