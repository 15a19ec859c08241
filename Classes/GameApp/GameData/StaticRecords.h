// The rows of the static tables in the data pack.
#pragma once

#include <array>
#include <string>

#include "GLJson.h"

namespace vaskor {

// "card.json": a hero of the catalogue.
struct BaseHeroData {
    void read(JsonView object);

    int id = 0;
    std::string name, short_name, intro;
    std::string filesign, type, five_e;
    std::string uncommon, max_uncommon;
    int attack = 0, hp = 0;
    int leader_skill_id = 0, active_skill_id = 0, passive_skill_id = 0, normal_skill_id = 0;
    std::string leader_skill_name, active_skill_name, passive_skill_name, normal_skill_name;
    int sort = 0;  // 0 keeps the hero out of the handbook
};

// "skill.json"
struct SkillData {
    void read(JsonView object);

    int id = 0;
    std::string intro;
};

// "heroUpgradeExp.json": the experience bound of a hero level.
struct CardUpgradeExp {
    void read(JsonView object);

    int id = 0;
    int level = 0;
    int exp_limit = 0;
};

// "uncommonUpgrade.json": a rarity.
struct UncommonLevelData {
    void read(JsonView object);

    int id = 0;
    std::string uncommon;
    int lv_limit = 0;
    float growth_rate = 0, growth_rate_high = 0;
};

struct EvolutionItemData {
    int equip_id = 0;
    std::string equip_name;
};

// "evolutionItem.json": the equipment that an evolution needs, and the hero that it yields.
struct EvolutionData {
    void read(JsonView object);

    int id = 0;
    int evolution_id = 0;
    std::array<EvolutionItemData, 5> parts;
    int des_card_id = 0;
    std::string des_card_name;
    std::string des_filesign;
};

// "waittalk.json": an idle line of the exploration screen.
struct ExploreWaitTalkData {
    void read(JsonView object);

    std::string talk;
};

}  // namespace vaskor
