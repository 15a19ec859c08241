#include "EquipmentBonus.h"

#include <algorithm>

#include "CatalogueTables.h"
#include "GameData.h"

namespace vaskor {
namespace {

struct Figure {
    std::int64_t EquipmentBonus::*sum;
    int EquipData::*ofItem;
    float _MSuitModel::*ofSuit;
};

constexpr Figure kFigures[] = {
    {&EquipmentBonus::hp, &EquipData::hp, &_MSuitModel::add_hp},
    {&EquipmentBonus::attack, &EquipData::attack, &_MSuitModel::add_attack},
    {&EquipmentBonus::crit, &EquipData::crit, &_MSuitModel::add_crit},
    {&EquipmentBonus::avoid, &EquipData::avoid, &_MSuitModel::add_avoid},
    {&EquipmentBonus::hit, &EquipData::hit, &_MSuitModel::add_hit},
    {&EquipmentBonus::phy_def, &EquipData::phy_def, &_MSuitModel::add_phy_def},
    {&EquipmentBonus::magic_def, &EquipData::magic_def, &_MSuitModel::add_magic_def},
};

// Keeps an absurd suit bonus within what a sum can hold.
constexpr double kLargestSum = 1e15;

}  // namespace

EquipmentBonus EquipmentBonus::of(const HeroData& hero) {
    EquipmentBonus bonus;
    // One walk over the list: every item of a slot's type whose id the hero wears in that slot.
    for (const auto& item : gameData.equipList) {
        if (!item || std::ranges::find(kEquipSlots, item->equip_type) == std::end(kEquipSlots)) continue;
        if (item->id != hero.worn(item->equip_type).id) continue;
        for (const Figure& figure : kFigures) bonus.*figure.sum += (*item).*figure.ofItem;
    }

    const auto suit =
        MSuit::shareMSuit().findSuit(hero.weapon_name, hero.arom_name, hero.horse_name, hero.esoterica_name);
    if (!suit) return bonus;
    for (const Figure& figure : kFigures) {
        const double total = static_cast<double>(bonus.*figure.sum) + (*suit).*figure.ofSuit;
        bonus.*figure.sum = static_cast<std::int64_t>(std::clamp(total, -kLargestSum, kLargestSum));
    }
    return bonus;
}

}  // namespace vaskor
