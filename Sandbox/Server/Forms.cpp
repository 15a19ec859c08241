/*
 * Turns accounts, catalogue rows and rewards into the JSON objects that the client reads. Small
 * helpers add groups of fields under a prefix, and the larger forms stack them: cardJson is the
 * base of both heroes and fragments, stageJson goes into areaJson, and the list forms map the
 * single ones over an account. Accounts are only read here, and numbers that need a formula come
 * from Figures. Key names, number or text form, and enum values are all part of what is sent, so a
 * change to one of them changes the messages.
 */
#include "Forms.h"

#include <fmt/format.h>

#include "Figures.h"
#include "Progress.h"

namespace sandbox {
namespace {

constexpr int kStarsPerStage = 3;
constexpr int kContestActivity = 2;
// Caps "login_in_month": a total of 40 days is sent as 31.
constexpr int kLongestMonth = 31;

// Indexed by equipment slot, in the order of Hero::worn. addWorn builds field names from these, so
// their spelling must stay as it is.
constexpr std::array<const char*, kEquipmentSlots> kSlotKeys{"weapon", "arom", "horse", "esoterica"};
// Indexed by the number of the RewardKind, so a new kind needs its word at the same position; the
// lookups use at(), which throws for a kind beyond the end.
constexpr std::array kRewardWords{"金币", "经验", "卡片", "装备", "碎片", "道具", "元宝", "友情点"};

// These numbers are sent as they stand in the "state" of stages and areas.
enum StageState { kLocked = -1, kOpen = 0, kCleared = 1 };

/// Sets "<prefix>1", "<prefix>2" and so on.
template <typename Values>
Json::Value withNumbered(Json::Value json, const std::string& prefix, const Values& values) {
    int number = 0;
    // Counting starts at 1, and empty or zero values are written too: prefix "r" with 5 and 0 sets
    // "r1" to 5 and "r2" to 0.
    for (const auto& value : values) json[prefix + std::to_string(++number)] = value;
    return json;
}

// The prefix lets one object carry several sets of values, as formationJson does with "hp" for the
// present level and "next_hp" for the next.
Json::Value withStats(Json::Value json, const Stats& stats, const std::string& prefix = "") {
    return with(std::move(json), {
                                     {prefix + "hp", stats.hp},
                                     {prefix + "attack", stats.attack},
                                     {prefix + "phy_def", stats.phyDef},
                                     {prefix + "magic_def", stats.magicDef},
                                     {prefix + "hit", stats.hit},
                                     {prefix + "avoid", stats.avoid},
                                     {prefix + "crit", stats.crit},
                                 });
}

std::string skillName(int id) {
    // Id 0 means no skill and must not reach the catalogue lookup.
    return id == 0 ? "" : catalogue().skills.get(id).name;
}

/// Sets "<prefix>normal<suffix>_id" and "..._name", and the same for the three other skills.
void addSkills(Json::Value& json, const Hero& hero, const std::string& prefix, const std::string& suffix) {
    const HeroKind& kind = kindOf(hero);
    // Three skills belong to the kind, but the leader skill is read from the hero itself, so two
    // heroes of one kind can show different ones.
    for (const auto& [slot, id] : {std::pair{"normal", kind.normalSkill},
                                   {"active", kind.activeSkill},
                                   {"passive", kind.passiveSkill},
                                   {"leader", hero.leaderSkill}}) {
        // Prefix "" with suffix "_skill" gives "normal_skill_id"; prefix "hero_" with an empty
        // suffix gives "hero_normal_id". Heroes and fragments use the first form, allies the
        // second.
        const std::string key = std::string(prefix).append(slot).append(suffix);
        json[key + "_id"] = id;
        json[key + "_name"] = skillName(id);
    }
    json[prefix + "active" + suffix + "_level"] = hero.activeSkillLevel;
    json[prefix + "leader" + suffix + "_level"] = hero.leaderSkillLevel;
}

// The owner must be the account that holds the hero's equipment, since the worn ids are looked up
// there.
void addWorn(Json::Value& json, const Account& owner, const Hero& hero, const std::string& prefix) {
    static const EquipmentKind kNothing{.grade = 0};
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        const Equipment* piece = findById(owner.equipment, hero.worn[slot]);
        // A slot without a piece still gets all five fields, filled from the blank kind with grade
        // 0, so the set of keys is the same for every hero.
        const EquipmentKind& kind = piece ? kindOf(*piece) : kNothing;
        const std::string key = prefix + kSlotKeys[slot];
        json[key + "_id"] = hero.worn[slot];
        json[key + "_name"] = kind.name;
        json[key + "_intro"] = kind.intro;
        json[key + "_filesign"] = kind.sign;
        json[key + "_level"] = kind.grade;
    }
}

/// What a hero and a fragment have in common.
Json::Value cardJson(const Account& owner, const Hero& hero) {
    const HeroKind& kind = kindOf(hero);
    Json::Value json = object({
        {"player_id", owner.id},
        {"short_name", kind.shortName},
        {"filesign", kind.sign},
        {"type", kind.type},
        {"five_e", kind.element},
        {"uncommon", text(hero.rarity)},
        {"max_uncommon", text(kind.maxRarity)},
        {"level", hero.level},
        {"witchcraft", rarityOf(hero).leadership},
    });
    addSkills(json, hero, "", "_skill");
    // These are the hero's own values at its level. Equipment, formation and skills are left out;
    // they count in battleStatsOf.
    return withStats(std::move(json), statsOf(hero));
}

/// The places of the values are the client's; they differ by kind.
std::array<std::string, 6> rewardValues(const Reward& reward) {
    const std::string id = std::to_string(reward.id);
    switch (reward.kind) {
        case RewardKind::Hero: {
            const HeroKind& hero = catalogue().heroes.get(reward.id);
            return {id, std::to_string(hero.rarity), hero.name, hero.sign, hero.element, hero.type};
        }
        case RewardKind::Fragment: {
            const HeroKind& hero = catalogue().heroes.get(reward.id);
            return {id, hero.name, hero.sign, std::to_string(hero.rarity), hero.element, hero.type};
        }
        case RewardKind::Equipment: {
            const EquipmentKind& piece = catalogue().equipment.get(reward.id);
            return {id, piece.name, std::to_string(piece.grade), piece.sign};
        }
        case RewardKind::Item: return {id};
        // Kinds without a catalogue row, such as coin, put their amount where the others have the
        // id.
        default: return {std::to_string(reward.count)};
    }
}

// Goal and reward kind go out as their enum numbers, so reordering either enum changes the
// message. State 0 marks a task whose reward can be claimed now, -1 one that cannot.
Json::Value taskJson(const Account& account, const Task& task) {
    const Json::Value json = object({
        {"id", task.id},
        {"title", task.title},
        {"intro", task.intro},
        {"type", static_cast<int>(task.goal)},
        {"reward", static_cast<int>(task.reward.kind)},
        {"state", isClaimable(account, task) ? 0 : -1},
    });
    return withNumbered(json, "r", rewardValues(task.reward));
}

Json::Value formationJson(const Account& account, const Formation& formation) {
    const int level = formationLevel(account, formation.id);
    // At the highest level the next level is the present one, so the "next_" values and the price
    // repeat that level instead of running past it.
    const int next = std::min(level + 1, kMaxFormationLevel);
    Json::Value json = object({
        {"id", formation.id},
        {"troops_name", formation.name},
        {"filesign", formation.sign},
        {"level", level},
        {"next_level", next},
        {"is_open", level > 0 ? 1 : 0},
        {"isuse", account.formation == formation.id ? 1 : 0},
        {"learn_level", formation.minLevel},
        {"need_coin", formation.coin * next},
        {"add_rate", formationRate(level)},
    });
    // The price follows the level to be reached: from level 2, with a base of 1000 coins and 4
    // stones, it is 3000 coins and 12 stones.
    const auto stones = formationPrice(formation, next);
    json = withNumbered(withNumbered(json, "stone", stones), "pos", formation.places);
    // The bonus is shown without the increase for a matching place, which the client gets apart as
    // "add_rate". An unopened formation has level 0 and so shows zeros beside the values of level
    // 1.
    return withStats(withStats(json, formation.bonus * level), formation.bonus * next, "next_");
}

int starsOf(const Account& account, const Stage& stage) {
    return account.stars.contains(stage.id) ? account.stars.at(stage.id) : 0;
}

StageState stateOf(const Account& account, const Stage& stage) {
    // Stars come first: a cleared stage stays cleared whatever the player's level. Without stars
    // only the level decides here; whether the earlier stages are cleared is tested by areasJson
    // through hasReached.
    if (account.stars.contains(stage.id)) return kCleared;
    return account.level >= stage.minLevel ? kOpen : kLocked;
}

Json::Value stageJson(const Account& account, const Stage& stage) {
    // A stage has no picture or element of its own here; it borrows both from its boss, whose kind
    // must be in the catalogue.
    const HeroKind& boss = catalogue().heroes.get(stage.boss());
    return object({
        {"id", text(stage.id)},
        {"name", stage.name},
        {"state", text(stateOf(account, stage))},
        {"phy_strength", text(stage.cost)},
        {"scene_filesign", stage.scene},
        {"less_level", stage.minLevel},
        {"filesign", boss.sign},
        {"five_e", boss.element},
        {"pass_star", starsOf(account, stage)},
        {"explore_gold", stage.coin},
        {"explore_exp", stage.exp},
        {"step_phy", stage.cost},
        {"trouble", stage.monsterLevel},
        {"story", stage.story},
    });
}

// An area is never locked: the client opens stages when the level rises, but not their areas.
Json::Value areaJson(const Account& account, const Area& area, Json::Value stages) {
    // Counts the stars of the whole area, even when `stages` holds just some of it. Five stages
    // with 3, 2, 1, 0 and 0 stars give 6 of 15.
    int stars = 0;
    for (const Stage& stage : area.stages) stars += starsOf(account, stage);
    // The area counts as cleared once its last stage has stars, which suffices because stages are
    // reached in order. It needs at least one stage for that test.
    return object({
        {"id", text(area.id)},
        {"name", area.name},
        {"type", "0"},
        {"state", text(account.stars.contains(area.stages.back().id) ? kCleared : kOpen)},
        {"max_star", text(kStarsPerStage * std::ssize(area.stages))},
        {"get_star", text(stars)},
        {"scene_filesign", area.backdrop},
        {"dup", std::move(stages)},
    });
}

Json::Value activityStageJson(const Account& account, const Stage& stage) {
    const auto& entries = account.daily.stageEntries;
    // admitToActivity counts an entry before it tests the limit, so the count can pass it; 4
    // entries of 3 are shown as 0 left, not -1. A limit of 0 means no limit there, and both fields
    // are then 0.
    const int entered = entries.contains(stage.id) ? entries.at(stage.id) : 0;
    return with(stageJson(account, stage), {
                                               {"join_times", stage.dailyLimit},
                                               {"player_join_times", std::max(0, stage.dailyLimit - entered)},
                                           });
}

}  // namespace

// Gathers the player's whole status in one object. It needs an account with a leader, since
// leaderOf throws without one. The "leader_skill_" fields describe account.rolledSkill and not the
// skill that the leader hero has.
Json::Value playerJson(const Context& context) {
    const Account& account = context.account;
    const Limits limits = limitsOf(account);
    const VipLevel& vip = vipOf(account);
    const Hero& leader = leaderOf(account);
    const int rank = context.world.rankOf(account);
    // Computed once because it works through the whole team; the same number goes out as
    // "fight_val" and "pvp_val", as the rank does under its two names.
    const int fightValue = fightValueOf(account);
    const Json::Value json = object({
        {"id", text(account.id)},
        {"name", account.nickname},
        {"isnew", account.inTutorial ? 1 : 0},
        {"level", account.level},
        {"exp", account.exp},
        {"exp_limit", limits.exp},
        {"coin", account.coin},
        {"ingot", account.ingot},
        {"friends_point", account.friendPoints},
        {"phy_strength", account.stamina.value},
        {"phy_strength_limit", limits.stamina},
        {"next_addphy_time", secondsToNextStamina(account, context.now)},
        {"war_will", account.warWill.value},
        {"warpath_limit", limits.warWill},
        {"next_addwar_time", secondsToNextWarWill(account, context.now)},
        {"witchcraft_limit", limits.leadership},
        {"bag_limit", limits.heroes},
        {"equip_bag_limit", limits.equipment},
        {"friend_limit", limits.friends},
        {"friend_count", static_cast<int>(account.social.friends.size())},
        {"ddr_key", countOf(account.items, kGateKeyItem)},
        {"all_powerful_chip_num", account.universalFragments},
        {"other", withNumbered(object(), "stone", account.stones)},
        {"leader", leader.id},
        {"leader_skill_id", account.rolledSkill.id},
        {"leader_skill_name", skillName(account.rolledSkill.id)},
        {"leader_skill_level", account.rolledSkill.level},
        {"free_learn_leader_skill", account.freeSkillLessons},
        {"friend_pos", account.allyPlace},
        {"fight_val", fightValue},
        {"pvp_val", fightValue},
        {"ranking", rank},
        {"pvp_sort", rank},
        {"pvp_times", arenaChallengesLeft(account)},
        {"pd_pvp_base", catalogue().settings.arenaChallenges},
        {"pd_pvp_buy_times", account.daily.arenaBuys},
        {"win_time", account.arena.wins},
        {"lose_time", account.arena.losses},
        {"exploit", account.arena.exploit},
        {"rmb", account.payments.totalRmb},
        {"total_rmb", account.payments.totalRmb},
        {"is_strengthen", vip.quickStrengthen ? 1 : 0},
        {"strengthen_min", 1},
        {"strengthen_max", vip.strengthenMax},
        {"pd_buy_phy_times", account.daily.staminaBuys},
        {"pd_buy_warpath_times", account.daily.warWillBuys},
        // These three count down: they are what is left today.
        {"pd_get_phy_times", vip.worships - account.daily.staminaWorships},
        {"pd_get_warpath_times", vip.worships - account.daily.warWillWorships},
        {"pd_luckdraw_times", std::max(0, kFreeLuckyDraws - account.daily.luckyDraws)},
        {"continue_login_day", account.attendance.streak},
        {"login_in_month", std::min(account.attendance.total, kLongestMonth)},
        {"stop_continue_login", account.attendance.total > std::ssize(catalogue().rewards.firstWeek) ? 1 : 0},
        {"can_get_activities_gift", account.events.giftClaimed ? 0 : 1},
        {"invitation_code", invitationCodeOf(account)},
        {"inv_count", account.events.invited},
    });
    // The stones are sent twice, nested in "other" and here at the top level, next to the wishes
    // under "need_stone1" and so on.
    return withNumbered(withNumbered(json, "stone", account.stones), "need_stone", account.social.wishes);
}

Json::Value heroJson(const Account& owner, const Hero& hero) {
    // The paths depend on the hero's present rarity as well as its kind. Only the first is
    // offered, and 0 says that there is none.
    const auto paths = catalogue().evolutionsOf(kindOf(hero), hero.rarity);
    Json::Value json = cardJson(owner, hero);
    addWorn(json, owner, hero, "");
    // Adds to the common card what makes sense only for an owned hero: its id, place, experience
    // and role in the team.
    return with(std::move(json), {
                                     {"id", text(hero.id)},
                                     {"hero_id", hero.kind},
                                     {"hero_name", kindOf(hero).name},
                                     {"max_level", maxLevelOf(hero)},
                                     {"break_level_times", hero.breaks},
                                     {"nimble", kindOf(hero).speed},
                                     {"sell_price", sellPriceOf(hero)},
                                     {"mix_base", foodExpOf(hero)},
                                     {"exp", hero.exp},
                                     {"exp_limit", heroExpLimit(hero.level)},
                                     {"pos", hero.place},
                                     {"inteam", hero.inTeam() ? 1 : 0},
                                     {"is_leader", hero.id == owner.leader ? 1 : 0},
                                     {"evolution_id", paths.empty() ? 0 : paths.front()->id},
                                 });
}

// Also serves pieces with id 0. For those wearerOf is not asked, because 0 could equal the content
// of a hero's slot and mark the piece as worn.
Json::Value equipmentJson(const Account& owner, const Equipment& piece) {
    const EquipmentKind& kind = kindOf(piece);
    // Strengthening is already included: a base of 50 at strengthening 3 is shown as 65.
    const Stats stats = statsOf(piece);
    const Json::Value json = object({
        {"id", piece.id},
        {"equip_id", kind.id},
        {"equip_name", kind.name},
        {"equip_type", kind.slot},
        {"filesign", kind.sign},
        {"intro", kind.intro},
        {"level", kind.grade},
        {"state", piece.id != 0 && wearerOf(owner, piece) ? 1 : 0},
        {"sell_price", kind.sellPrice},
        {"s_coin", kind.strengthenCoin},
        {"s_level", piece.strengthening},
        {"s_knocking", stats.crit},
    });
    // The reward reveal reads the bonuses under "s_" names.
    return withStats(withStats(json, stats), stats, "s_");
}

// "id" names the stack in the account and "property_id" the kind, so the two must not be swapped.
Json::Value itemJson(const Stack& items) {
    const ItemKind& kind = catalogue().items.get(items.kind);
    return object({
        {"id", items.id},
        {"property_id", kind.id},
        {"name", kind.name},
        {"filesign", kind.sign},
        {"intro", kind.intro},
        {"val", kind.amount},
        {"num", items.count},
    });
}

Json::Value fragmentJson(const Account& owner, const Stack& fragments) {
    // The card shows the hero that the fragment belongs to, at level 1 and the kind's own rarity.
    const Hero hero = makeHero(fragments.kind);
    // Laid over the card so that the level of 0 replaces its 1, while the values of level 1
    // remain. "num" and "snum" come from the rarity; "count" is what the stack holds.
    return with(cardJson(owner, hero), {
                                           {"id", fragments.id},
                                           {"chip_id", fragments.kind},
                                           {"card_id", fragments.kind},
                                           {"chip_name", kindOf(hero).name + "碎片"},
                                           {"num", rarityOf(hero).fragments},
                                           {"snum", rarityOf(hero).universalFragments},
                                           {"count", fragments.count},
                                           {"level", 0},  // shown as unknown
                                       });
}

Json::Value heroesJson(const Account& account) {
    return arrayOf(account.heroes, [&](const Hero& hero) { return heroJson(account, hero); });
}

Json::Value equipmentJson(const Account& account) {
    // The lambda supplies the owner and picks the overload for a single piece; the bare name would
    // be ambiguous.
    return arrayOf(account.equipment, [&](const Equipment& piece) { return equipmentJson(account, piece); });
}

Json::Value itemsJson(const Account& account) {
    return arrayOf(account.items, itemJson);
}

Json::Value fragmentsJson(const Account& account) {
    return arrayOf(account.fragments, [&](const Stack& stack) { return fragmentJson(account, stack); });
}

Json::Value tasksJson(const Account& account) {
    return arrayOf(account.tasks, [&](const Task& task) { return taskJson(account, task); });
}

Json::Value formationsJson(const Account& account) {
    return arrayOf(catalogue().formations, [&](const Formation& row) { return formationJson(account, row); });
}

Json::Value gainsJson(const Account& account, const Gains& gains) {
    Json::Value json = object();
    for (const int id : gains.heroes) {
        // An id that the account no longer holds is skipped. The first append creates the list, so
        // without a hero the key "hero_data" is missing instead of empty; equipment and fragments
        // work the same way.
        if (const Hero* hero = findById(account.heroes, id))
            json["hero_data"].append(heroJson(account, *hero));
    }
    for (const int id : gains.equipment) {
        const Equipment* piece = findById(account.equipment, id);
        if (piece) json["equip_data"].append(equipmentJson(account, *piece));
    }
    for (const Stack& stack : account.fragments) {
        // gains.fragments holds stack ids, not kinds. The whole stack is sent with its new total,
        // not the amount gained.
        if (gains.fragments.contains(stack.id)) json["chip_data"].append(fragmentJson(account, stack));
    }
    // For items there is just a flag, so a gain resends the complete bag.
    if (gains.items) json["property_data"] = itemsJson(account);
    return json;
}

Json::Value rewardJson(const Reward& reward) {
    const char* word = kRewardWords.at(static_cast<std::size_t>(reward.kind));
    // The word goes out under two keys. For coin and the other plain amounts "num" and "v1" both
    // carry the count.
    return withNumbered(object({{"reward_type", word}, {"type", word}, {"num", reward.count}}), "v",
                        rewardValues(reward));
}

std::string describe(const Reward& reward) {
    // Coin is named 铜钱 here, unlike its entry in kRewardWords, so it needs its own case. Kinds
    // with a catalogue row give their name and the rest use the word list: 500 coins read
    // "铜钱x500".
    const auto name = [&]() -> std::string {
        switch (reward.kind) {
            case RewardKind::Coin: return "铜钱";
            case RewardKind::Hero: return catalogue().heroes.get(reward.id).name;
            case RewardKind::Fragment: return catalogue().heroes.get(reward.id).name + "碎片";
            case RewardKind::Equipment: return catalogue().equipment.get(reward.id).name;
            case RewardKind::Item: return catalogue().items.get(reward.id).name;
            default: return kRewardWords.at(static_cast<std::size_t>(reward.kind));
        }
    };
    return fmt::format("{}x{}", name(), reward.count);
}

Json::Value wheelJson(const Account& account) {
    Json::Value rows(Json::arrayValue);
    for (const Drop& prize : catalogue().rewards.wheel) {
        // The number of rows so far is the slot, counted from 0 as in the account's `won`; the
        // client's id is one higher. Slot 0 has id 1, so a won prize must be recorded by slot.
        // Reordering the catalogue's wheel would move the marks to other prizes.
        const int slot = static_cast<int>(rows.size());
        rows.append(
            with(rewardJson(prize.reward), {
                                               {"id", slot + 1},
                                               {"name", describe(prize.reward)},
                                               {"info", "抽中后请到奖励界面领取。"},
                                               {"rate", prize.percent},
                                               {"state", account.events.wheel.won.contains(slot) ? 1 : 0},
                                           }));
    }
    return rows;
}

std::string invitationCodeOf(const Account& account) {
    // Follows from the account id alone, so nothing is stored: account 12 has the code "V12".
    return fmt::format("V{}", account.id);
}

Json::Value areasJson(const Account& account, const Table<Area>& areas) {
    Json::Value json(Json::arrayValue);
    for (const Area& area : areas) {
        Json::Value stages;
        for (const Stage& stage : area.stages) {
            // Reached stages are included even if the player's level is too low for them; those
            // carry the locked state.
            if (hasReached(account, areas, stage.id)) stages.append(stageJson(account, stage));
        }
        // `stages` starts as null and becomes a list at its first append, so an area without a
        // reached stage is left out entirely. A new account gets one area with one stage.
        if (!stages.empty()) json.append(areaJson(account, area, std::move(stages)));
    }
    return json;
}

Json::Value stageInAreaJson(const Account& account, const Stage& stage) {
    // Here "dup" is a single stage object and not a list as in areasJson, but the star count still
    // covers the whole area. The stage must belong to an area known to the catalogue, since the
    // result of the search is dereferenced.
    return areaJson(account, *catalogue().findAreaOfStage(stage.id), stageJson(account, stage));
}

Json::Value explorationJson(const Account& account) {
    // Null when the stored id names no stage, as when nothing is being explored; the area and the
    // step count are then 0.
    const Stage* stage = catalogue().findStage(account.exploration.stage);
    return object({
        {"dup_main_id", stage ? catalogue().findAreaOfStage(stage->id)->id : 0},
        {"dup_id", account.exploration.stage},
        {"event_id", 0},
        {"step", account.exploration.step},
        {"step_count", stage ? stage->steps : 0},
    });
}

// Every stage of every activity is listed, with no test of earlier ones, and each activity runs
// the whole day. The picture is that of the first stage, so an activity needs at least one.
Json::Value activitiesJson(const Account& account) {
    return arrayOf(catalogue().activities, [&](const Area& activity) {
        return object({
            {"id", activity.id},
            {"name", activity.name},
            {"intro", activity.intro},
            {"top_filesign", activity.banner},
            {"scene_filesign", activity.stages.front().scene},
            {"stype", kContestActivity},
            {"starttime", "00:00"},
            {"endtime", "24:00"},
            {"dup",
             arrayOf(activity.stages, [&](const Stage& row) { return activityStageJson(account, row); })},
        });
    });
}

// The relation is seen from the viewer: friendship, received stamina and stones, and today's gift
// come from the viewer's account. Name, level, leader and wishes come from the other.
Json::Value friendJson(const Account& viewer, const Account& other) {
    const Hero& leader = leaderOf(other);
    const Social& social = viewer.social;
    const Json::Value json = object({
        {"player_id", other.id},
        {"src_player_id", other.id},
        {"player_nickname", other.nickname},
        {"player_level", other.level},
        {"vip_level", vipOf(other).id},
        {"hero_name", kindOf(leader).name},
        {"hero_level", leader.level},
        {"hero_uncommon", text(leader.rarity)},
        {"filesign", kindOf(leader).sign},
        {"five_e", kindOf(leader).element},
        {"state", social.friends.contains(other.id) ? 1 : 0},
        {"phy_flag", social.staminaFrom.contains(other.id)},
        {"stone", social.stonesFrom.contains(other.id) ? social.stonesFrom.at(other.id) : 0},
        {"is_give", viewer.daily.stoneGivenTo.contains(other.id)},
    });
    // Adds "stone1" and so on for the wishes; the plain "stone" above is a separate field and
    // keeps its value.
    return withNumbered(json, "stone", other.social.wishes);
}

// Describes the other player's leader as a helper in a fight. The attack and health are the
// leader's own, without equipment, although the worn pieces are listed.
Json::Value allyJson(const Account& viewer, const Account& other) {
    const Hero& hero = leaderOf(other);
    const HeroKind& kind = kindOf(hero);
    Json::Value json = object({
        {"id", text(other.id)},
        {"player_id", text(other.id)},
        {"player_nickname", other.nickname},
        {"player_level", text(other.level)},
        {"player_type", "0"},
        {"vip_level", vipOf(other).id},
        {"type", viewer.social.friends.contains(other.id) ? 1 : 0},
        {"hero_id", text(hero.kind)},
        {"hero_name", kind.name},
        {"hero_short_name", kind.shortName},
        {"hero_type", kind.type},
        {"five_e", kind.element},
        {"filesign", kind.sign},
        {"hero_uncommon", text(hero.rarity)},
        {"hero_level", text(hero.level)},
        {"hero_max_level", maxLevelOf(hero)},
        {"hero_exp", hero.exp},
        {"hero_attack", text(statsOf(hero).attack)},
        {"hero_hp", text(statsOf(hero).hp)},
        {"hero_witchcraft", text(rarityOf(hero).leadership)},
    });
    addSkills(json, hero, "hero_", "");
    // Takes `other`, not `viewer`: the worn ids belong to the other player's equipment.
    addWorn(json, other, hero, "hero_");
    return json;
}

// Name and rarity come from the hero kind, but picture, health, attack and rewards from the boss
// row, so no growth by level applies. It takes no account and is therefore the same for all
// players.
Json::Value bossJson() {
    const WorldBoss& boss = catalogue().boss;
    const HeroKind& kind = catalogue().heroes.get(boss.hero);
    return object({
        {"id", boss.id},
        {"card_id", kind.id},
        {"card_name", kind.name},
        {"filesign", boss.sign},
        {"uncommon", kind.rarity},
        {"hp", boss.hp},
        {"attack", boss.attack},
        {"exp", boss.exp},
        {"coin", boss.coin},
    });
}

}  // namespace sandbox
