/*
 * Maps an equipment slot to the fields with the matching prefix and returns them as a copy, so
 * changing a Piece leaves the set as it was.
 */
#include "EquipSet.h"

#include "Vocabulary.h"

namespace vaskor {

EquipSet::Piece EquipSet::piece(int slot) const {
    switch (slot) {
        case EQUIP_WEAPON: return {a_id, a_name, a_level, a_filesign};
        case EQUIP_ARMOUR: return {b_id, b_name, b_level, b_filesign};
        case EQUIP_MOUNT: return {c_id, c_name, c_level, c_filesign};
        case EQUIP_BOOK: return {d_id, d_name, d_level, d_filesign};
        default: return {};
    }
}

}  // namespace vaskor
