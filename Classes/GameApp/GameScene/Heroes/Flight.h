// The show of a feeding or an evolution: what is used up flies into the card, which then swells once.
#pragma once

#include "Common.h"

namespace vaskor {

constexpr float kFlightSeconds = 0.1f;

// The node jumps by `lift`, hovers for a random while, fades during `travel` and is removed.
void flyAway(Node& node, Point lift, const Action& travel);

// For the receiving card. It begins when the last flight has landed.
Action swellAfterFlights();

}  // namespace vaskor
