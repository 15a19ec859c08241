// The world boss's rounds. A round lasts until the boss is slain; its ranking is then shown for a while, and
// a countdown leads to the next.
#pragma once

#include "World.h"

namespace sandbox {

/// The values are the protocol's.
enum class BossPhase { Countdown = -1, Live = 0, Ranking = 1 };

inline constexpr int kBossOpenLevel = 30;
inline constexpr int kBossRestSeconds = 40;  ///< between two attacks of one player
inline constexpr int kBossRankingSeconds = 300;
inline constexpr int kBossCountdownSeconds = 300;

/// Of a round whose boss is slain.
inline Time nextOpening(const BossRound& round) {
    return *round.slainAt + kBossRankingSeconds + kBossCountdownSeconds;
}

inline BossPhase phaseOf(const BossRound& round, Time now) {
    if (!round.slainAt || now >= nextOpening(round)) return BossPhase::Live;
    return now < *round.slainAt + kBossRankingSeconds ? BossPhase::Ranking : BossPhase::Countdown;
}

}  // namespace sandbox
