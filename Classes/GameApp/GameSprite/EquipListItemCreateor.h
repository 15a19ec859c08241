// The content of an equipment row.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

struct EquipData;

class EquipListItemCreateor {
public:
    EquipListItemCreateor() = delete;

    /// Name, bonuses, picture, grade, and the wearer or the level required.
    static Ref<Sprite> getTopSprite(const EquipData& equipment);
    /// Name, price and grade; the picture is a button, which clicks and is tagged with the equipment's id.
    static Ref<Sprite> getTopSpriteForSale(const EquipData& equipment, Handler onPicture);
    /// The narrow row of the picker inside the hero detail: name, picture, grade and whether it is worn.
    static Ref<Sprite> getTopSpriteForCardDelatilView(const EquipData& equipment);

    /// "青锋剑+3", or the bare name when it is not strengthened.
    static std::string nameOf(const EquipData& equipment);
};

}  // namespace vaskor
