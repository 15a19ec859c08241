// A piece of equipment that the player owns.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct EquipData {
    // GameData::getEquipItem also looks up the descriptions.
    void read(JsonView object);
    // The lowest level at which a hero may wear it.
    long long levelToWear() const { return 5LL * level - 4; }

    int id = 0;
    int equip_id = 0;  // catalogue id
    std::string equip_name;
    std::string filesign;
    int equip_type = 0;  // an EquipSlot
    int state = 0;       // an EquipState
    int level = 0;       // grade
    int sell_price = 0;
    int s_level = 0;  // strengthening level
    int s_coin = 0;   // base of the strengthening cost
    int attack = 0, hp = 0, crit = 0, avoid = 0, hit = 0, phy_def = 0, magic_def = 0;

    // The fields from here on are looked up in the static table.
    std::string intro;
    std::string getway;  // where the item can be obtained
};

}  // namespace vaskor
