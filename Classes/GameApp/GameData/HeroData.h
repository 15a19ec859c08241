// A hero that the player owns, and the orders in which hero lists are shown.
#pragma once

#include <string>

#include "HeroProfile.h"
#include "Record.h"
#include "Vocabulary.h"

namespace vaskor {

// What a hero knows of the item in one of its slots.
struct WornEquip {
    int id = 0;  // the owned item's id; 0 for an empty slot
    std::string name;
    std::string intro;
    std::string filesign;
    int level = 0;
};

struct HeroData : HeroProfile {
    // GameData::getCardValue also looks up the descriptions.
    void read(JsonView object);

    // The weapon_, arom_, horse_ or esoterica_ fields by EquipSlot. Any other slot is empty and stays so.
    WornEquip worn(int slot) const;
    void setWorn(int slot, const WornEquip& item);

    // Reordered copies of the store's hero list, each with the team in front.
    static Records<HeroData> getHeroListSortByType();
    static Records<HeroData> getHeroListSortByTime();
    static Records<HeroData> getHeroListSortByPowerAsc();
    static Records<HeroData> getHeroListSortByPowerDesc();
    static Records<HeroData> getHeroListSortByUncommonAsc();
    static Records<HeroData> getHeroListSortByUncommonDesc();
    // Swaps the leader and up to four team members to the front of `heroes`, and returns it.
    static Records<HeroData>& getHeroListInTeam(Records<HeroData>& heroes);

    int id = 0;
    int player_id = 0;
    int hero_id = 0;  // catalogue id
    std::string hero_name;
    int evolution_id = 0;

    int max_level = 0;  // at the current rarity
    int break_level_times = 0;
    int exp = 0;
    int exp_limit = 0;
    int nimble = 0, phy_def = 0, magic_def = 0, hit = 0, avoid = 0, crit = 0;
    int sell_price = 0;
    int mix_base = 0;  // experience that the hero gives when fed to another

    int weapon_id = 0, weapon_level = 0;
    std::string weapon_name, weapon_intro, weapon_filesign;
    int arom_id = 0, arom_level = 0;  // armour
    std::string arom_name, arom_intro, arom_filesign;
    int horse_id = 0, horse_level = 0;  // mount
    std::string horse_name, horse_intro, horse_filesign;
    int esoterica_id = 0, esoterica_level = 0;  // book
    std::string esoterica_name, esoterica_intro, esoterica_filesign;

    int inteam = 0;     // 1 in the player's team
    int is_leader = 0;  // 1 for its leader
    int pos = 0;        // board position while in the team

    // The fields from here on have no key of their own.
    std::string idText;  // "id" as it arrived
    int inBossTeam = 0;  // 1 while in GameData::bossTeamList
};

}  // namespace vaskor
