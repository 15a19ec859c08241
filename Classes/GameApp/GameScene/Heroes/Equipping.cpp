/*
 * Finds who wears a piece, keeps the worn state of pieces in step with the heroes' slots, and
 * estimates the cost and chance of strengthening.
 */
#include "Equipping.h"

#include <algorithm>

#include "GameData.h"

namespace vaskor {

std::shared_ptr<HeroData> wearerOf(const EquipData& piece) {
    // Empty slots hold id 0, so without this check a piece with id 0 would match the first hero
    // with a bare slot.
    if (piece.id == 0) return nullptr;
    const auto wearer = std::ranges::find_if(
        gameData.heroList, [&](const auto& hero) { return hero->worn(piece.equip_type).id == piece.id; });
    return wearer == gameData.heroList.end() ? nullptr : *wearer;
}

void setEquipState(int id, int state) {
    if (const auto piece = findById(gameData.equipList, id)) piece->state = state;
}

void takeOff(int id, int slot) {
    setEquipState(id, EQUIP_STATE_FREE);
    for (const auto& hero : gameData.heroList) {
        if (hero->worn(slot).id == id) hero->setWorn(slot, {});
    }
}

float strengthenCost(const EquipData& piece) {
    // Each level above the first adds a tenth of s_coin: 200 at level 6 gives 200 * 1.5 = 300. The
    // cast comes before the division, which would otherwise drop the fraction.
    return static_cast<float>(piece.s_coin) * (1 + (static_cast<float>(piece.s_level) - 1) / 10);
}

float strengthenRate(const EquipData& piece) {
    // Falls ever more slowly and never reaches zero: level 0 gives 100, level 10 gives 80, level
    // 40 gives 50. Negative levels count as 0, which keeps the divisor at 40 or more.
    const auto level = static_cast<float>(std::max(piece.s_level, 0));
    return 100 - 100 * level / (level + 40);
}

}  // namespace vaskor
