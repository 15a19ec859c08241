// One wave of a fight, played out by the dice and written down as the script that the client replays.
#pragma once

#include <json/value.h>

#include "Account.h"
#include "Random.h"

namespace sandbox {

inline constexpr int kMaxRounds = 30;

struct Fighter {
    Hero hero;       ///< its `place` is the board position: even for the player's side, odd for the enemy's
    Stats stats;     ///< `stats.hp` is the full health
    int wounds = 0;  ///< the health that is missing
    bool boss = false;
    bool ambushed = false;       ///< falls before the first round
    std::optional<Reward> drop;  ///< shown when it falls

    int health() const { return stats.hp - wounds; }
};

using Side = std::vector<Fighter>;

struct WaveReport {
    WaveOutcome outcome;
    Json::Value script;  ///< "fight_ani"
};

/// The wave is lost when an enemy still stands after `rounds`.
WaveReport simulateWave(Side heroes, Side enemies, int rounds, Random& random);

}  // namespace sandbox
