// The server's result of a battle: what it changes in the store, and the board that shows it. The player
// record is not touched here; the hub merges it when the battle returns.
#pragma once

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

struct BattleValues;

/// Writes the tasks, activities, stages, stars and new possessions into `gameData`.
void storeBattleResult(JsonView result, const BattleValues& battle);

/// Raises the board with the stars, the earnings and an icon for every new possession.
void showResultBoard(Node& layer, JsonView result, int battleKind);

/// Raises a board with only the title and a score of nothing.
void showPlainDefeatBoard(Node& layer);

}  // namespace vaskor
