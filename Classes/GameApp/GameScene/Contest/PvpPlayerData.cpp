/*
 * Fills the record of one arena opponent from its object in the answer, key by key, each key
 * bearing the name of its field.
 */
#include "PvpPlayerData.h"

namespace vaskor {

// Every field is assigned on each call, so a record that is read again keeps nothing of the former
// opponent. A new field needs its line here as well.
void PvpPlayerData::read(JsonView object) {
    id = object["id"].integer();
    player_id = object["player_id"].integer();
    player_nickname = object["player_nickname"].text();
    player_level = object["player_level"].integer();
    player_fight_val = object["player_fight_val"].integer();
    vip_level = object["vip_level"].integer();
    hero_id = object["hero_id"].integer();
    hero_uncommon = object["hero_uncommon"].text();
    hero_level = object["hero_level"].integer();
    hero_attack = object["hero_attack"].integer();
    hero_name = object["hero_name"].text();
    hero_type = object["hero_type"].text();
    filesign = object["filesign"].text();
    five_e = object["five_e"].text();
    ranking = object["ranking"].integer();
    player_win_time = object["player_win_time"].integer();
    player_lose_time = object["player_lose_time"].integer();
    pvp_fight_val = object["pvp_fight_val"].integer();
    pvp_fight_title = object["pvp_fight_title"].text();
    enemy = object["enemy"].flag();
}

}  // namespace vaskor
