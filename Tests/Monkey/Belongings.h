// What a player owns, as flat facts ("hero 1001 level" is "35"), so that the client's idea of it can be held
// against the server's.
#pragma once

#include <string>
#include <vector>

#include "GLJson.h"

namespace monkey {

/// One line for each fact about heroes, equipment, fragments, items and money in which the game's store
/// differs from the "player_data" of an entry answer.
std::vector<std::string> differencesFromLogin(vaskor::JsonView playerData);

}  // namespace monkey
