// The banner over the result board: victory, defeat with a tip, or a boss who got away.
#pragma once

#include "Common.h"

namespace vaskor {

enum class BattleOutcome { Victory, Defeat, BossFled };

/// Gives the picture that lies under the banner's words.
Ref<Node> FightEnd(Node& layer, BattleOutcome outcome);

}  // namespace vaskor
