// The ways into the game for tests and benchmarks, from the longest to the shortest.
#pragma once

#include <string>

#include "Driver.h"

namespace driver {

/// Taps from a launched game's start-up scene to the login face, past the notice board.
void reachLoginFace(Driver& driver, Caller caller = {});

/// Taps on from the login face to the home map of a registered player, with nothing laid over it: today's
/// login reward counts as seen, and the activity page is closed.
void enterHub(Driver& driver, Caller caller = {});

/// Signs the activity's user in over HTTP without any screen, chooses the first game server and gives the
/// text of its entry answer.
std::string fetchEntryAnswer(Driver& driver);

}  // namespace driver
