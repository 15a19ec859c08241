/*
 * Turns catalogue rows into JSON rows with the client's key names, one small function per kind of
 * row, and gathers the written tables under their file names. The row functions look up names in
 * the shared catalogue by id, so a card, evolution or group row depends on other tables too. Ids
 * looked up with get() must exist: one unknown id throws, and no table is returned at all.
 */
#include "StaticTables.h"

#include <numeric>

#include "Catalogue.h"
#include "JsonBuilders.h"
#include "Serialisation.h"

namespace sandbox {
namespace {

Json::Value skillRow(const Skill& skill) {
    return object({{"id", skill.id}, {"intro", skill.intro}});
}

Json::Value cardRow(const HeroKind& kind) {
    // Both rarities go out as numeric text, while attack and hp stay numbers. Monsters are written
    // as well, with 0 as their `sort`.
    Json::Value row = object({
        {"id", kind.id},
        {"name", kind.name},
        {"short_name", kind.shortName},
        {"intro", kind.intro},
        {"filesign", kind.sign},
        {"type", kind.type},
        {"five_e", kind.element},
        {"uncommon", text(kind.rarity)},
        {"max_uncommon", text(kind.maxRarity)},
        {"attack", kind.stats.attack},
        {"hp", kind.stats.hp},
        {"sort", kind.monster ? 0 : kind.id},
    });
    // The first entry spells out its pair type because the braced ones after it cannot be deduced
    // alone. Each slot gives two keys, such as "active_skill_id" and "active_skill_name".
    for (const auto& [slot, id] : {std::pair<std::string, int>{"normal", kind.normalSkill},
                                   {"active", kind.activeSkill},
                                   {"passive", kind.passiveSkill},
                                   {"leader", kind.leaderSkill}}) {
        row[slot + "_skill_id"] = id;
        // Id 0 means no skill and must not reach get(), which throws for an id without a row.
        row[slot + "_skill_name"] = id == 0 ? "" : catalogue().skills.get(id).name;
    }
    return row;
}

Json::Value equipmentRow(const EquipmentKind& kind) {
    return object({{"id", kind.id}, {"intro", kind.intro}, {"getway", kind.source}});
}

Json::Value levelRows() {
    std::vector<int> levels(kMaxHeroLevel);
    // Levels count from 1, so the rows run from 1 to kMaxHeroLevel, the last level included.
    std::iota(levels.begin(), levels.end(), 1);
    return arrayOf(levels, [](int level) {
        return object({{"id", level}, {"level", level}, {"exp_limit", heroExpLimit(level)}});
    });
}

// One rate on both sides of the level limit keeps the client's feeding preview exact when it crosses it.
Json::Value rarityRow(const Rarity& rarity) {
    return object({
        {"id", rarity.id},
        {"uncommon", text(rarity.id)},
        {"lv_limit", rarity.levelLimit},
        {"growth_rate", rarity.growth},
        {"growth_rate_high", rarity.growth},
    });
}

Json::Value evolutionRow(const Evolution& path) {
    // Uses find() and not get(), since `becomes` is 0 when the hero keeps its kind; name and sign
    // are then empty texts.
    const HeroKind* result = catalogue().heroes.find(path.becomes);
    Json::Value row = object({
        {"id", path.id},
        {"evolution_id", path.fromRarity},
        {"des_card_id", path.becomes},
        {"des_card_name", result ? result->name : ""},
        {"des_filesign", result ? result->sign : ""},
    });
    int place = 0;
    for (const int id : path.equipment) {
        // Incremented before use, so the keys count from 1: two pieces give "equip_id_1" and
        // "equip_id_2", and no keys are written for places beyond the last piece.
        const std::string suffix = std::to_string(++place);
        row["equip_id_" + suffix] = id;
        row["equip_name_" + suffix] = catalogue().equipment.get(id).name;
    }
    return row;
}

Json::Value talkRow(const std::string& line) {
    return object({{"talk", line}});
}

Json::Value groupRow(const CardGroup& group) {
    Json::Value row = object({{"id", group.id}, {"group_name", group.name}});
    int place = 0;
    for (const int id : group.heroes) {
        // Numbered from 1 in the order of the group's list, with the short name and not the full
        // one.
        row["card_name_" + std::to_string(++place)] = catalogue().heroes.get(id).shortName;
    }
    return row;
}

std::string forbiddenNames() {
    std::string lines;
    // Every name ends in a line break, the last one included; an empty list gives an empty text.
    for (const std::string& name : catalogue().settings.forbiddenNames) lines += name + "\r\n";
    return lines;
}

}  // namespace

std::map<std::string, std::string> staticTables() {
    const Catalogue& all = catalogue();
    return {
        {"card.json", writeJson(arrayOf(all.heroes, cardRow))},
        {"cardgroup.json", writeJson(arrayOf(all.groups, groupRow))},
        {"equipUpgrade.json", writeJson(arrayOf(all.equipment, equipmentRow))},
        {"error.txt", forbiddenNames()},
        {"evolutionItem.json", writeJson(arrayOf(all.evolutions, evolutionRow))},
        {"heroUpgradeExp.json", writeJson(levelRows())},
        {"skill.json", writeJson(arrayOf(all.skills, skillRow))},
        {"uncommonUpgrade.json", writeJson(arrayOf(all.rarities, rarityRow))},
        {"waittalk.json", writeJson(arrayOf(all.settings.idleTalk, talkRow))},
    };
}

}  // namespace sandbox
