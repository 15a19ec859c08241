// The commands of the bag: selling heroes and equipment, composing a hero, and learning a leader skill.
#include <utility>

#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"

namespace sandbox {
namespace {

// Trades the player's heroes, equipment and fragments, and runs a two-step lottery for leader
// skills. Each command changes the account before it builds the player's data, so the answer shows
// the balance afterwards. Both sales read their ids through one helper that refuses an empty list.
// Rolling and learning are tied together by the skill kept in the account: a roll must come first,
// and learning uses it up.
std::vector<int> idsOnSale(const Context& context, const char* key) {
    std::vector<int> ids = context.request.ids(key);
    require(!ids.empty(), "请先选择要出售的物品");
    return ids;
}

Json::Value sellHeroes(Context& context) {
    Account& account = context.account;
    Json::Value sold(Json::arrayValue);
    for (const int id : idsOnSale(context, "card_id")) {
        const Hero& hero = ownedHero(account, id);
        // The JSON and the price both read the hero's record, so they come before its removal.
        sold.append(heroJson(account, hero));
        earn(account, Currency::Coin, sellPriceOf(hero));
        removeHero(account, id);
    }
    return object({{"hero_id", sold}, {"player_data", playerJson(context)}});
}

Json::Value sellEquipment(Context& context) {
    Account& account = context.account;
    Json::Value sold(Json::arrayValue);
    for (const int id : idsOnSale(context, "equip_ids")) {
        sold.append(object({{"id", id}}));
        earn(account, Currency::Coin, kindOf(ownedEquipment(account, id)).sellPrice);
        removeEquipment(account, id);
    }
    return object({{"equip_id", sold}, {"player_data", playerJson(context)}});
}

Json::Value composeHero(Context& context) {
    Account& account = context.account;
    const int kind = found(findById(account.fragments, context.request.number("chip_id")), "碎片不存在").kind;
    const Rarity& rarity = rarityOf(makeHero(kind));
    // A client that lacks the stack's share of universal fragments may still ask for some; none are spent
    // then.
    const int wanted = context.request.number("power_num", 0, rarity.universalFragments);
    // The stock is compared with the rarity's whole allowance, not with the number wanted. If the
    // allowance is 10 and the player holds 8, a request for 5 uses none and the full price comes
    // from the hero's own fragments; with 10 held it uses 5, and the price falls by 5.
    const int universal = account.universalFragments >= rarity.universalFragments ? wanted : 0;

    account.universalFragments -= universal;
    const Stack left = takeFrom(account.fragments, kind, rarity.fragments - universal);
    Json::Value made(Json::arrayValue);
    made.append(heroJson(account, addHero(account, kind)));
    return object({{"chip_data", fragmentJson(account, left)},
                   {"hero_data", made},
                   {"player_data", playerJson(context)}});
}

/// The rarer the hero, the higher the level that may come.
int highestSkillLevel(const std::string& rarity) {
    for (const Rarity& row : catalogue().rarities) {
        // The match is on the exact text: "3" finds the rarity with id 3 and makes 3 the highest
        // level.
        if (std::to_string(row.id) == rarity) return row.id;
    }
    refuse("稀有度错误");
}

Json::Value rollLeaderSkill(Context& context) {
    Account& account = context.account;
    if (account.freeSkillLessons > 0) {
        --account.freeSkillLessons;
    } else {
        spend(account, Currency::Ingot, catalogue().settings.prices.leaderSkill);
    }

    std::vector<Skill> learnable = catalogue().skills;
    // This thins out a copy, so the catalogue keeps its skills for the other slots.
    std::erase_if(learnable, [](const Skill& skill) { return skill.slot != SkillSlot::Leader; });
    const Skill& skill = context.random.pick(learnable);
    const int level = context.random.between(1, highestSkillLevel(context.request.text("uncommon")));
    // A new roll replaces one that was never learned.
    account.rolledSkill = {.id = skill.id, .level = level};
    return object({
        {"skill_data", object({{"skill_id", skill.id}, {"name", skill.name}, {"level", level}})},
        {"player_data", playerJson(context)},
    });
}

Json::Value learnLeaderSkill(Context& context) {
    Account& account = context.account;
    const Request& request = context.request;
    // Taking the roll out of the account as it is read makes it good for one lesson. An id of 0
    // counts as no roll, and a request that names another skill or level, as after an earlier
    // roll, is refused.
    const RolledSkill rolled = std::exchange(account.rolledSkill, {});
    require(rolled.id != 0 && rolled.id == request.number("skill_id") &&
                rolled.level == request.number("skill_level"),
            "请先重置技能");

    Hero& hero = ownedHero(account, request.number("hero_id"));
    hero.leaderSkill = rolled.id;
    hero.leaderSkillLevel = rolled.level;
    return object({{"hero_data", heroJson(account, hero)}, {"player_data", playerJson(context)}});
}

}  // namespace

CommandFamily bagCommands() {
    return {
        {"10010", sellHeroes},      {"10030", composeHero},      {"10031", sellEquipment},
        {"10042", rollLeaderSkill}, {"10043", learnLeaderSkill},
    };
}

}  // namespace sandbox
