// What a hero card shows, whether the player owns the hero (HeroData) or collects its fragments (ChipItem).
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct HeroProfile {
    void read(JsonView object);

    std::string short_name;
    std::string filesign;  // names the pictures; see GameData::getCardFilename
    std::string type;      // HERO_TYPE_MELEE and its siblings
    std::string five_e;    // element
    std::string uncommon;  // rarity, "1" to "7"
    std::string max_uncommon;
    int level = 0;
    int hp = 0;
    int attack = 0;
    int witchcraft = 0;  // leadership cost

    int active_skill_id = 0;
    std::string active_skill_name;
    int active_skill_level = 0;
    int leader_skill_id = 0;
    std::string leader_skill_name;
    int leader_skill_level = 0;
    int normal_skill_id = 0;
    std::string normal_skill_name;
    int passive_skill_id = 0;
    std::string passive_skill_name;

    // The fields from here on are looked up in the static tables.
    std::string cardIntro;
    std::string activeSkillIntro;
    std::string leaderSkillIntro;
    std::string normalSkillIntro;
    std::string passiveSkillIntro;
};

}  // namespace vaskor
