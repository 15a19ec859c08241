/*
 * Reaches a hero's equipment fields by slot number, through a table of member pointers whose rows
 * stand in EquipSlot order. worn copies the five fields of a slot into a WornEquip and setWorn
 * copies them back. Both check the slot before they index the table.
 */
#include "HeroData.h"

#include <iterator>

namespace vaskor {
namespace {

struct SlotFields {
    int HeroData::*id;
    std::string HeroData::*name;
    std::string HeroData::*intro;
    std::string HeroData::*filesign;
    int HeroData::*level;
};

// By EquipSlot.
constexpr SlotFields kSlots[] = {
    {&HeroData::weapon_id, &HeroData::weapon_name, &HeroData::weapon_intro, &HeroData::weapon_filesign,
     &HeroData::weapon_level},
    {&HeroData::arom_id, &HeroData::arom_name, &HeroData::arom_intro, &HeroData::arom_filesign,
     &HeroData::arom_level},
    {&HeroData::horse_id, &HeroData::horse_name, &HeroData::horse_intro, &HeroData::horse_filesign,
     &HeroData::horse_level},
    {&HeroData::esoterica_id, &HeroData::esoterica_name, &HeroData::esoterica_intro,
     &HeroData::esoterica_filesign, &HeroData::esoterica_level},
};

bool isSlot(int slot) {
    // std::ssize is signed, so a negative slot is compared as such; with four rows, 0 to 3 pass.
    return slot >= 0 && slot < std::ssize(kSlots);
}

}  // namespace

WornEquip HeroData::worn(int slot) const {
    if (!isSlot(slot)) return {};
    const SlotFields& fields = kSlots[slot];
    return {this->*fields.id, this->*fields.name, this->*fields.intro, this->*fields.filesign,
            this->*fields.level};
}

void HeroData::setWorn(int slot, const WornEquip& item) {
    if (!isSlot(slot)) return;
    const SlotFields& fields = kSlots[slot];
    // All five are replaced together, so a default WornEquip empties the slot.
    this->*fields.id = item.id;
    this->*fields.name = item.name;
    this->*fields.intro = item.intro;
    this->*fields.filesign = item.filesign;
    this->*fields.level = item.level;
}

}  // namespace vaskor
