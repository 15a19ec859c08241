// Where players come from: the newcomer, the ready-made veteran, and the computer players of a new world.
#pragma once

#include "World.h"

namespace sandbox {

/// The platform user id that is given the veteran.
inline constexpr std::string_view kVeteranUser = "veteran";

/// A world of computer players only.
World newWorld();

/// A player of level 1 with a team of three and nothing else, who has no tutorial to take.
Account& addNewcomer(World& world, const std::string& nickname, int startingHero, Time now);
/// Puts the player back to where the tutorial begins. The client stores no progress, and its steps count on
/// that start.
void startTutorial(World& world, Account& account, Time now);

/// A player of level 40 who owns something of everything and has friends among the computer players.
Account& addVeteran(World& world, Time now);

/// Makes the two friends, and drops any request between them.
void befriend(Account& one, Account& other);

}  // namespace sandbox
