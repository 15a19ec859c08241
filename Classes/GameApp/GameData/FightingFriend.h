// An ally: another player and the hero that they lend for one battle.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct FightingFriend {
    void read(JsonView object);

    int id = 0;    // stands for the lent hero in the battle array
    int type = 0;  // 1 for a friend, anything else for a stranger
    int player_id = 0;
    std::string player_nickname;
    int player_level = 0, player_type = 0, vip_level = 0;

    int hero_id = 0;
    std::string hero_name, hero_short_name, hero_uncommon, hero_type, five_e, filesign;
    int hero_level = 0, hero_max_level = 0, hero_exp = 0;
    int hero_attack = 0, hero_hp = 0, hero_witchcraft = 0;

    // Skills.
    int hero_active_id = 0, hero_normal_id = 0, hero_passive_id = 0, hero_leader_id = 0;
    std::string hero_active_name, hero_normal_name, hero_passive_name, hero_leader_name;
    int hero_leader_level = 0;

    // Weapon, armour, mount and book.
    int hero_weapon_id = 0, hero_weapon_level = 0;
    std::string hero_weapon_name, hero_weapon_filesign;
    int hero_arom_id = 0, hero_arom_level = 0;
    std::string hero_arom_name, hero_arom_filesign;
    int hero_horse_id = 0, hero_horse_level = 0;
    std::string hero_horse_name, hero_horse_filesign;
    int hero_esoterica_id = 0, hero_esoterica_level = 0;
    std::string hero_esoterica_name, hero_esoterica_filesign;
};

}  // namespace vaskor
