// Takes over the team that the server returns after a change of leader or members.
#pragma once

namespace vaskor {

class Answer;

// The answer names the whole team, so every other hero leaves it. Also sets the player's fight value and
// rebuilds the battle array.
void adoptLineUp(const Answer& answer);

}  // namespace vaskor
