// A formation ("troops") that the player can open, upgrade and use.
#pragma once

#include <array>
#include <string>

#include "GLJson.h"

namespace vaskor {

struct TroopsData {
    void read(JsonView object);

    // Element K belongs to board position 2K.
    std::array<std::string, 6> places() const { return {pos1, pos2, pos3, pos4, pos5, pos6}; }
    // Element K belongs to stone kind K + 1.
    std::array<int, 5> stonesNeeded() const { return {stone1, stone2, stone3, stone4, stone5}; }

    int id = 0;
    std::string troops_name;
    std::string filesign;
    int level = 0;  // 0 until opened, then up to FORMATION_MAX_LEVEL
    int is_open = 0;
    int isuse = 0;        // 1 for the formation in use
    int learn_level = 0;  // the player level from which it can be opened

    // The element shown on each of the player's places, or empty.
    std::string pos1, pos2, pos3, pos4, pos5, pos6;
    int add_rate = 0;  // percent
    int hit = 0, attack = 0, phy_def = 0, crit = 0, hp = 0, avoid = 0, magic_def = 0;

    // What the next upgrade costs, and the values after it.
    int need_coin = 0;
    int stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0;
    int next_level = 0;
    int next_hit = 0, next_attack = 0, next_phy_def = 0, next_crit = 0;
    int next_hp = 0, next_avoid = 0, next_magic_def = 0;
};

}  // namespace vaskor
