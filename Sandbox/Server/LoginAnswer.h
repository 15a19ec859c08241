// The answer to a server entry: the player and the world, from which the client fills its whole store.
#pragma once

#include "CommandTable.h"

namespace sandbox {

Json::Value loginAnswer(const Context& context);

/// For an account without a player: the starting heroes to choose from.
Json::Value newPlayerAnswer();

}  // namespace sandbox
