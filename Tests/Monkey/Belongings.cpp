/*
 * Boils the client's store and a login answer down to two maps from a subject to a text, and
 * reports the subjects whose texts differ. Both sides go through the same formatting, so a
 * difference comes from the records and not from the wording. The maps are keyed by id, so the
 * order of the records in the lists does not matter, except among those that share a key.
 */
#include "Belongings.h"

#include <fmt/format.h>

#include <map>

#include "GameData.h"

namespace monkey {

using namespace vaskor;

namespace {

using Facts = std::map<std::string, std::string>;

// The player is held by reference and must outlive this; a temporary made for one call of factsOf
// does.
struct Belongings {
    const PlayerData& player;
    Records<HeroData> heroes;
    Records<EquipData> equipment;
    Records<ChipItem> fragments;
    Records<Property_data> items;
};

Facts factsOf(const Belongings& owned) {
    const PlayerData& player = owned.player;
    Facts facts{
        {"coins", fmt::to_string(player.coin)},
        {"ingots", fmt::to_string(player.ingot)},
        {"friend points", fmt::to_string(player.friends_point)},
        {"universal fragments", fmt::to_string(player.all_powerful_chip_num)},
        {"level", fmt::format("{} exp {}", player.level, player.exp)},
    };
    for (int kind = 1; kind <= kStoneKinds; ++kind)
        facts[fmt::format("stone {}", kind)] = fmt::to_string(player.stones(kind));
    // Appending shows a record that is held twice.
    for (const auto& hero : owned.heroes) {
        facts[fmt::format("hero {}", hero->id)] += fmt::format(
            "kind {} stars {} level {}/{} exp {} hp {} attack {} skills {} {}:{} wears {} {} {} {} team {} "
            "leader {}",
            hero->hero_id, hero->uncommon, hero->level, hero->max_level, hero->exp, hero->hp, hero->attack,
            hero->active_skill_level, hero->leader_skill_id, hero->leader_skill_level, hero->weapon_id,
            hero->arom_id, hero->horse_id, hero->esoterica_id, hero->inteam, hero->is_leader);
    }
    for (const auto& piece : owned.equipment) {
        facts[fmt::format("equipment {}", piece->id)] +=
            fmt::format("kind {} state {} strength {} hp {} attack {}", piece->equip_id, piece->state,
                        piece->s_level, piece->hp, piece->attack);
    }
    for (const auto& stack : owned.fragments) {
        // An empty stack counts the same as none, so a side that keeps it at 0 matches one that
        // has dropped it. Stacks of 3 and 2 of one kind read "x3x2", which differs from a single
        // "x5".
        if (stack->count > 0)
            facts[fmt::format("fragment {}", stack->chip_id)] += fmt::format("x{}", stack->count);
    }
    for (const auto& stack : owned.items) {
        // The answer that opens a gate says nothing of the keys that it has cost.
        if (stack->num > 0 && stack->property_id != ITEM_DIMENSION_KEY)
            facts[fmt::format("item {}", stack->property_id)] += fmt::format("x{}", stack->num);
    }
    return facts;
}

}  // namespace

std::vector<std::string> differencesFromLogin(JsonView playerData) {
    PlayerData player;
    player.read(playerData["base_data"]);
    Facts login = factsOf({player, readRecords<HeroData>(playerData["hero_data"]),
                           readRecords<EquipData>(playerData["equip_data"]),
                           readRecords<ChipItem>(playerData["chip_data"]),
                           readRecords<Property_data>(playerData["property_data"])});
    Facts client = factsOf({gameData.playerData, gameData.heroList, gameData.equipList, gameData.chipList,
                            gameData.propertyList});
    // Gives each subject that only the client has an empty text here, so the loop below meets the
    // subjects of both sides. Texts that the login already has stay as they are.
    for (const auto& fact : client) login.try_emplace(fact.first);

    std::vector<std::string> differences;
    for (const auto& [subject, truth] : login) {
        // Looking up a subject that the client lacks adds it with an empty text, so a hero missing
        // there shows as "client []".
        if (client[subject] == truth) continue;
        differences.push_back(fmt::format("{}: client [{}], login [{}]", subject, client[subject], truth));
    }
    return differences;
}

}  // namespace monkey
