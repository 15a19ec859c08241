/*
 * Builds the answer to a login, as one large JSON object. For a known player, `loginAnswer` joins
 * three blocks about the account and the system settings with the catalogue's tables, which are
 * turned into rows one entry at a time by the small row functions. Nothing here changes the
 * account, so whatever a login alters has to be done before the call. A new player gets a much
 * shorter answer, which needs no account at all.
 */
#include "LoginAnswer.h"

#include <fmt/format.h>

#include "Figures.h"
#include "Forms.h"

namespace sandbox {
namespace {

// The recharge screen shows the offers of this payment channel only.
constexpr const char* kPaymentChannel = "27";

// Both the thresholds in "sys_data" and the rows of "vip_config" take their names from here, so
// the two agree.
std::string vipName(const VipLevel& level) {
    return fmt::format("VIP{}", level.id);
}

Json::Value playerBlock(const Context& context) {
    const Account& account = context.account;
    // Built once and read again below: the fighting value and the two refill times appear both in
    // "base_data" and beside it, and have to be the same figures in both places.
    const Json::Value base = playerJson(context);
    return object({
        {"base_data", base},
        {"hero_data", heroesJson(account)},
        {"equip_data", equipmentJson(account)},
        {"property_data", itemsJson(account)},
        {"chip_data", fragmentsJson(account)},
        {"task_data", tasksJson(account)},
        {"troops_data", formationsJson(account)},
        {"dup_data", areasJson(account, catalogue().battlefield)},
        {"explore_data", areasJson(account, catalogue().exploration)},
        {"explore", explorationJson(account)},
        {"handbook", arrayOf(account.handbook,
                             [](int kind) {
                                 return object({{"card_id", kind}});
                             })},
        {"team_fight_val", base["fight_val"]},
        {"next_addphy_time", base["next_addphy_time"]},
        {"next_addwar_time", base["next_addwar_time"]},
        {"addphy_time_per", catalogue().settings.staminaSeconds},
        {"addwar_time_per", catalogue().settings.warWillSeconds},
    });
}

Json::Value titleRow(const ArenaTitle& title) {
    return object({{"name", title.name}, {"val", title.exploit}});
}

Json::Value vipThresholdRow(const VipLevel& level) {
    return object({{"name", vipName(level)}, {"rmb", level.rmb}});
}

// Most of this is the same for every player. Only "show_web" looks at the account: it is true
// while the world shows notices and this player has not yet seen the activity page.
Json::Value systemBlock(const Context& context) {
    const Settings& settings = catalogue().settings;
    const Prices& prices = settings.prices;
    int place = 0;
    // The counter is captured by reference and raised before use, so the tabs are numbered 1, 2, 3
    // in the order in which the settings list them.
    const auto tabRow = [&](const std::string& name) { return object({{"name", name}, {"sort", ++place}}); };
    const auto modeRow = [](const char* key) { return object({{"name", "Kp27"}, {"key", key}}); };
    return object({
        {"ingot_one_card", prices.ingotDrawOne},
        {"ingot_ten_card", prices.ingotDrawTen},
        {"friend_one_card", prices.friendDrawOne},
        {"friend_ten_card", prices.friendDrawTen},
        {"ingot_leader_skill", prices.leaderSkill},
        {"pvp_in_need_ingot", prices.arenaChallenge},
        {"lucky_draw_ingot", prices.luckyDraw},
        {"strengthenOkIngot", prices.sureStrengthen},
        {"boss_ingot", prices.bossRevive},
        {"pvp_in_times", settings.arenaChallenges},
        {"luckdraw_interval", settings.luckyDrawHours},
        {"show_web", context.world.showNotices && !context.account.events.sawActivityPage},
        // The client appends "&w=...&h=...", so the address needs a query.
        {"url", context.url + "notices?page=activity"},
        {"first_recharge", settings.firstRechargeText},
        {"invitation_text", settings.invitationText},
        {"ten_getcard_tips", settings.tenDrawTip},
        {"pvp_over_time_str", settings.arenaSeasonText},
        {"activities_gift_text", settings.giftText},
        {"activities_gift_image", settings.giftPicture},
        {"activity", arrayOf(settings.activityTabs, tabRow)},
        {"pvp_title", arrayOf(settings.arenaTitles, titleRow)},
        {"payment_mode", arrayOf(std::array{kPaymentChannel}, modeRow)},
        {"vip", arrayOf(catalogue().vip, vipThresholdRow)},
    });
}

// Serves all the milestone tables. The reward's own fields come first and the milestone's are
// added to them. "state" is 1 once the milestone has been issued and -1 until then. The issued ids
// are one set for all tables, so an id must not occur in two of them, or issuing one would mark
// both.
Json::Value milestoneRows(const Account& account, const std::vector<Milestone>& table) {
    return arrayOf(table, [&](const Milestone& milestone) {
        return with(rewardJson(milestone.reward),
                    {
                        {"id", milestone.id},
                        {"val", milestone.step},
                        {"state", account.events.issuedMilestones.contains(milestone.id) ? 1 : -1},
                        {"title", describe(milestone.reward)},
                        {"info", describe(milestone.reward)},
                    });
    });
}

// Takes the ordinary rows and changes what the first week shows differently. The table must not be
// empty, and its last reward must be a hero, because that reward's id is looked up among the
// heroes.
Json::Value firstWeekRows(const Account& account) {
    const std::vector<Milestone>& table = catalogue().rewards.firstWeek;
    Json::Value rows = milestoneRows(account, table);
    // "val" holds the milestone's step, so step 3 gets the title "第3天" in place of the reward's
    // description.
    for (Json::Value& row : rows) row["title"] = fmt::format("第{}天", row["val"].asString());
    // The last day is drawn as a large card, which takes "v1" as the name to show.
    rows[rows.size() - 1]["v1"] = catalogue().heroes.get(table.back().reward.id).shortName;
    return rows;
}

// The first five lists carry this player's progress; the "invite" rows are bare texts from the
// settings, without any state.
Json::Value activityBlock(const Account& account) {
    const RewardTables& tables = catalogue().rewards;
    const auto invitationRow = [](const std::string& info) { return object({{"info", info}}); };
    return object({
        {"first_recharge", milestoneRows(account, tables.firstRecharge)},
        {"go_level", milestoneRows(account, tables.levels)},
        {"continue_landing", milestoneRows(account, tables.loginStreak)},
        {"cumulative_landing", milestoneRows(account, tables.loginTotal)},
        {"first_continue_landing", firstWeekRows(account)},
        {"invite", arrayOf(catalogue().settings.invitationRewards, invitationRow)},
    });
}

Json::Value suitRow(const Suit& suit) {
    Json::Value row = object({
        {"id", suit.id},
        {"name", suit.name},
        {"add_hp", suit.bonus.hp},
        {"add_attack", suit.bonus.attack},
        {"add_avoid", suit.bonus.avoid},
        {"add_hit", suit.bonus.hit},
        {"add_phy_def", suit.bonus.phyDef},
        {"add_magic_def", suit.bonus.magicDef},
        {"add_crit", suit.bonus.crit},
        {"add_knocking", suit.bonus.crit},
    });
    // The pieces are laid out flat in the suit's row, with a letter for the slot in front of each
    // key: a piece of slot 2 fills "c_id", "c_name", "c_level" and "c_filesign". Slots must be 0
    // to 3, and a suit should have one piece for each, since a second one of the same slot would
    // overwrite the first.
    for (const int id : suit.pieces) {
        const EquipmentKind& piece = catalogue().equipment.get(id);
        const std::string place(1, "abcd"[piece.slot]);
        row[place + "_id"] = piece.id;
        row[place + "_name"] = piece.name;
        row[place + "_level"] = piece.grade;
        row[place + "_filesign"] = piece.sign;
    }
    return row;
}

// Several keys share one figure of the level: both refills have the same number of buys, and both
// worship rewards the same number of times. "strengthen_max" is 0 unless the level allows more
// than one, so a maximum of 1 is sent as 0.
Json::Value vipRow(const VipLevel& level) {
    Json::Value row = object({
        {"id", level.id},
        {"level", level.id},
        {"name", vipName(level)},
        {"coin", level.coin},
        {"phy_times", level.refillBuys},
        {"warpath_times", level.refillBuys},
        {"r_phy", level.worships},
        {"r_warpath", level.worships},
        {"pvp_times", level.arenaBuys},
        {"pvp_base", catalogue().settings.arenaChallenges},
        {"one_strengthen", level.quickStrengthen ? 1 : 0},
        {"strengthen_max", level.strengthenMax > 1 ? level.strengthenMax : 0},
    });
    if (level.id == 0) return row;  // It has no gifts.
    // `find` gives null for a suit that the catalogue lacks, and the row then goes without
    // "equip_group".
    if (const Suit* suit = catalogue().suits.find(level.suit)) row["equip_group"] = suitRow(*suit);
    const Json::Value gift = rewardJson({.kind = RewardKind::Hero, .id = level.hero});
    // The hero's fields get the suffix "_1", so "v1" becomes "v1_1". The keys are declared as
    // `std::string` because `+` would not join two plain literals' pointers. `gift` is const, so a
    // key it lacks reads as null and is not added to it.
    for (const std::string key : {"reward_type", "v1", "v2", "v3", "v4", "v5", "num"}) {
        row[key + "_1"] = gift[key];
    }
    return row;
}

// Flattens the rank bands into one list. The ids run on through all bands, while "sort" is the
// band's place, counted from 0 and shared by its rewards. Two bands with 2 rewards and 1 reward
// give the ids 1, 2, 3 and the places 0, 0, 1. A band without rewards yields no row but still
// takes up a place.
Json::Value arenaRewardRows() {
    Json::Value rows(Json::arrayValue);
    int place = 0;
    for (const RankBand& band : catalogue().rewards.arena) {
        for (const Reward& reward : band.rewards) {
            rows.append(
                with(rewardJson(reward), {{"id", rows.size() + 1}, {"ranking", band.name}, {"sort", place}}));
        }
        ++place;
    }
    return rows;
}

// The refill dialogs find a row by its item ("good_id"), but buy it by its "id".
Json::Value goodRow(const Good& good) {
    // Name, picture and description belong to the item; the good itself adds only its id and its
    // prices.
    const ItemKind& item = catalogue().items.get(good.item);
    return object({
        {"id", text(good.id)},
        {"good_id", text(item.id)},
        {"type", "道具"},
        {"good_name", item.name},
        {"filesign", item.sign},
        {"intro", item.intro},
        {"ingot", text(good.ingot)},
        {"coin", text(good.coin)},
        {"friend_point", text(good.friendPoint)},
    });
}

// The texts are made from the offer's numbers: 60 ingots for 6 yuan give the title "60元宝", the
// price "6" and the shown price "6元". "type" is the same constant as the key under "payment_mode",
// and the two must stay equal for the offer to be shown.
Json::Value offerRow(const RechargeOffer& offer) {
    return object({
        {"id", offer.id},
        {"title", fmt::format("{}元宝", offer.ingot)},
        {"remark", offer.remark},
        {"price", text(offer.rmb)},
        {"showprice", fmt::format("{}元", offer.rmb)},
        {"type", kPaymentChannel},
    });
}

// Lends the kind's id to a stack that nobody owns, so that `itemJson` can describe the kind. The
// "id" in these rows is therefore no record id of an account.
Json::Value itemKindRow(const ItemKind& kind) {
    return itemJson({.id = kind.id, .kind = kind.id});
}

Json::Value advertRow(const Advert& advert) {
    return object({{"id", advert.id}, {"adfile", advert.picture}, {"type", advert.type}});
}

Json::Value noticeRow(const std::string& title) {
    return object({{"title", title}});
}

Json::Value stoneRow(const Stone& stone) {
    return object({{"id", stone.id}, {"name", stone.name}, {"filesign", stone.sign}, {"info", stone.intro}});
}

}  // namespace

// Some keys occur at two levels with different contents. "property_data" here describes every kind
// of item, while the one inside "player_data" lists what the player holds; "activity" here holds
// the milestones, while the one inside "sys_data" lists the tabs.
Json::Value loginAnswer(const Context& context) {
    const Catalogue& all = catalogue();
    return object({
        {"new_player", false},
        {"secure_key", context.account.secureKey},
        {"new_friend", !context.account.social.requestsFrom.empty()},
        {"player_data", playerBlock(context)},
        {"sys_data", systemBlock(context)},
        {"activity", activityBlock(context.account)},
        {"property_data", arrayOf(all.items, itemKindRow)},
        {"shop_data", arrayOf(all.goods, goodRow)},
        {"recharge_data", arrayOf(all.offers, offerRow)},
        {"ad_data", arrayOf(all.adverts, advertRow)},
        {"noti", arrayOf(all.settings.notices, noticeRow)},
        {"suit_data", arrayOf(all.suits, suitRow)},
        {"stone_data", arrayOf(all.stones, stoneRow)},
        {"vip_config", arrayOf(all.vip, vipRow)},
        {"pvp_reward", arenaRewardRows()},
        {"turntable_data", wheelJson(context.account)},
        {"boss_data", bossJson()},
    });
}

// Takes no context, as there is no account to describe yet. It offers the starting heroes, with
// their kinds sent as texts.
Json::Value newPlayerAnswer() {
    const auto heroRow = [](int kind) { return object({{"hero_id", text(kind)}}); };
    return object({
        {"new_player", true},
        {"sys_data", object({{"initHero", arrayOf(catalogue().settings.startingHeroes, heroRow)}})},
    });
}

}  // namespace sandbox
