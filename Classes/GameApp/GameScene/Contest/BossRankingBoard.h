// The board that follows the world boss's end: the best attackers, the player's own place, the final blow and
// the player's extra rewards.
#pragma once

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

// `state` is the whole state answer.
void addBossRankingBoard(Node& panel, JsonView state);

}  // namespace vaskor
