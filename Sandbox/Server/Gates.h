// The rules of a dimension gate's life. Its participants explore it until their steps add up to the kind's,
// and then wear its boss down. Computer players keep pace with the humans, but leave them the last step and
// the last blow.
#pragma once

#include "Random.h"
#include "World.h"

namespace sandbox {

/// In the protocol's numbers.
enum class GatePhase { Finished = -1, Exploring = 0, Boss = 1 };

const GateKind& kindOf(const OpenGate& gate);
GatePhase phaseOf(const OpenGate& gate);
int stepsLeft(const OpenGate& gate);
int bossHealth(const OpenGate& gate);

bool isOpenTo(const OpenGate& gate, const Account& account);
/// Whether a gate that is not finished is open to the player.
bool hasGateToPlay(const World& world, const Account& account);

/// The player's entry, made on first use.
GateMember& join(OpenGate& gate, int player);
/// The creator and the computer players among those admitted join at once. It costs nothing here.
OpenGate& openGate(World& world, const GateKind& kind, const Account& creator, bool forAll,
                   std::set<int> invited);

/// One of the computer players takes a step, and says so.
void letComputersExplore(World& world, OpenGate& gate, Random& random);
/// Each of them strikes the boss.
void letComputersFight(World& world, OpenGate& gate, Random& random);

/// A gate that the player and some friends have finished, and one that a friend has begun.
void addVeteransGates(World& world, const Account& veteran);

}  // namespace sandbox
