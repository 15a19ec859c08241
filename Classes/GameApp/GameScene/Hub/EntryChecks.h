// What every screen asks before it starts a fight or an exploration step. A check that fails has told the
// player why, and has told the tutorial; the screen only stops.
//
//     if (!mayEnter(*this, VIEW_BATTLEFIELD_STAGES) || !hasWarWill(stage.phy_strength)) return;
#pragma once

#include "Common.h"

namespace vaskor {

// Checks the hero bag, the equipment bag and the leadership, in that order, up to the first failure.
//
// A full bag offers the recharge, sale and feeding screens. They will return to `returnViewId`, but with
// `inGate` the latter two return to the dimension gates.
bool mayEnter(Node& screen, int returnViewId, bool inGate = false);

// Offers a refill when the player has less war will than `cost`.
bool hasWarWill(int cost);

}  // namespace vaskor
