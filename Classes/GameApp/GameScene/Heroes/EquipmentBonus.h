// What a hero's equipment adds to their seven battle figures.
#pragma once

#include <cstdint>

namespace vaskor {

struct HeroData;

// 64 bits wide, so that no figures from the server can overflow the sums.
struct EquipmentBonus {
    // The sum over the worn items of the player's equipment list, plus the bonus of a complete suit.
    static EquipmentBonus of(const HeroData& hero);

    std::int64_t hp = 0, attack = 0, crit = 0, avoid = 0, hit = 0, phy_def = 0, magic_def = 0;
};

}  // namespace vaskor
