// An opponent in the arena's list, with the hero that stands for them.
#pragma once

#include <string>

#include "Record.h"

namespace vaskor {

struct PvpPlayerData {
    void read(JsonView object);

    int id = 0;  // of the list's entry
    int player_id = 0;
    std::string player_nickname;
    int player_level = 0;
    int player_fight_val = 0;
    int vip_level = 0;

    int hero_id = 0;
    std::string hero_uncommon;
    int hero_level = 0;
    int hero_attack = 0;
    std::string hero_name;
    std::string hero_type;
    std::string filesign;
    std::string five_e;

    int ranking = 0;
    int player_win_time = 0;
    int player_lose_time = 0;
    int pvp_fight_val = 0;
    std::string pvp_fight_title;
    bool enemy = false;  // marked for revenge
};

}  // namespace vaskor
