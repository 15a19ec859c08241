/*
 * Derives a player's VIP level and the recharge missing for the next from the table's bounds, and
 * regroups a VIP row's numbered fields into gifts.
 */
#include "RewardTables.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "PlayerData.h"

namespace vaskor {
namespace {

// No level is offered above this one, whatever the table holds.
constexpr int kLastOfferedVipLevel = 7;

}  // namespace

int MVip::getVipLevel(const PlayerData& player) const {
    int level = 0;
    for (int index = 0; index < std::ssize(modelList); ++index) {
        // No early exit: the last match wins. Bounds 0, 100 and 500 with a total of 120 give level
        // 1.
        if (player.total_rmb >= modelList[index]->rmb) level = index;
    }
    return level;
}

int MVip::getVipRmb(const PlayerData& player) const {
    const int next = getVipLevel(player) + 1;
    if (next > kLastOfferedVipLevel || next >= std::ssize(modelList)) return 0;
    // The next row is never reached yet, so this stays positive: 500 - 120 = 380.
    const std::int64_t missing = std::int64_t{modelList[next]->rmb} - player.total_rmb;
    return static_cast<int>(std::min<std::int64_t>(missing, INT_MAX));
}

std::array<_VipReward::Gift, 3> _VipReward::gifts() const {
    return {
        Gift{{reward_type_1, v1_1, v2_1, v3_1, v4_1, v5_1, {}}, num_1},
        Gift{{reward_type_2, v1_2, v2_2, v3_2, v4_2, v5_2, {}}, num_2},
        Gift{{reward_type_3, v1_3, v2_3, v3_3, v4_3, v5_3, {}}, num_3},
    };
}

}  // namespace vaskor
