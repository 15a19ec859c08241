// The wire format of the store: for every record, the table of the fields that its JSON object fills. A
// field's type decides how it is read, always leniently, so a number may come as a text and a text as a
// number.
#include <fmt/core.h>

#include <initializer_list>
#include <variant>

#include "CatalogueTables.h"
#include "GameData.h"
#include "GateTables.h"
#include "RewardTables.h"

// A field that is filled from the key of its own name.
#define FIELD(name) (Field{#name, &(name)})

namespace vaskor {
namespace {

// Pairs a JSON key with the address of the member that it fills. The address belongs to one
// record, so the list of Fields is built anew in each read call and must not outlive that record.
struct Field {
    // The view owns nothing, so the key has to be a literal or a text that lives until readFields
    // returns. Renaming a member that is listed with FIELD also changes the key that is looked up.
    std::string_view key;
    // A member of a type outside these four does not compile in a field list. A new type needs an
    // alternative here and an overload in FieldReader.
    std::variant<int*, float*, bool*, std::string*> target;
};

// The visitor for Field::target. std::visit picks the overload by the pointer type held, so the
// member's declaration alone selects the conversion: from the JSON text "12" an int member gets 12
// and a string member gets "12".
struct FieldReader {
    void operator()(int* target) const { *target = value.integer(); }
    void operator()(float* target) const { *target = static_cast<float>(value.decimal()); }
    void operator()(bool* target) const { *target = value.flag(); }
    void operator()(std::string* target) const { *target = value.text(); }

    JsonView value;
};

// Writes each listed member whether or not the object has its key, so a missing key overwrites old
// content with 0 or the empty text. Members that are not listed keep what they held. This suits
// complete objects; PlayerData::merge tests for each key instead, because its blocks are partial.
void readFields(JsonView object, std::initializer_list<Field> fields) {
    for (const Field& field : fields) std::visit(FieldReader{object[field.key]}, field.target);
}

}  // namespace

// The player and the player's possessions.

void PlayerData::read(JsonView base) {
    // Just the members of "base_data" are listed. The regeneration times, the battle array and the
    // formation in use keep their values when the record is read again.
    readFields(base, {FIELD(id),
                      FIELD(name),
                      FIELD(level),
                      FIELD(exp),
                      FIELD(exp_limit),
                      FIELD(isnew),
                      FIELD(coin),
                      FIELD(ingot),
                      FIELD(friends_point),
                      FIELD(prestige),
                      FIELD(ddr_key),
                      FIELD(all_powerful_chip_num),
                      FIELD(rmb),
                      FIELD(total_rmb),
                      FIELD(phy_strength),
                      FIELD(phy_strength_limit),
                      FIELD(war_will),
                      FIELD(warpath_limit),
                      FIELD(witchcraft),
                      FIELD(witchcraft_limit),
                      FIELD(friend_count),
                      FIELD(friend_limit),
                      FIELD(bag_limit),
                      FIELD(equip_bag_limit),
                      FIELD(leader),
                      FIELD(friend_pos),
                      FIELD(fight_val),
                      FIELD(leader_skill_id),
                      FIELD(leader_skill_name),
                      FIELD(leader_skill_level),
                      FIELD(free_learn_leader_skill),
                      FIELD(stone1),
                      FIELD(stone2),
                      FIELD(stone3),
                      FIELD(stone4),
                      FIELD(stone5),
                      FIELD(need_stone1),
                      FIELD(need_stone2),
                      FIELD(need_stone3),
                      FIELD(ranking),
                      FIELD(pvp_times),
                      FIELD(pvp_sort),
                      FIELD(pvp_val),
                      FIELD(win_time),
                      FIELD(lose_time),
                      FIELD(exploit),
                      FIELD(pd_buy_phy_times),
                      FIELD(pd_buy_warpath_times),
                      FIELD(pd_luckdraw_times),
                      FIELD(pd_get_phy_times),
                      FIELD(pd_get_warpath_times),
                      FIELD(pd_pvp_base),
                      FIELD(pd_pvp_buy_times),
                      FIELD(continue_login_day),
                      FIELD(login_in_month),
                      FIELD(stop_continue_login),
                      FIELD(can_get_activities_gift),
                      FIELD(turntable_delay_time),
                      FIELD(invitation_code),
                      FIELD(inv_count),
                      FIELD(is_strengthen),
                      FIELD(strengthen_min),
                      FIELD(strengthen_max),
                      FIELD(success),
                      FIELD(regdate),
                      FIELD(mobile),
                      FIELD(account),
                      FIELD(pwd),
                      FIELD(email),
                      FIELD(imei)});

    // Has to follow readFields, or the values from before the login would be saved. These are the
    // six members that kMergedFields pairs with an old value: after a login at level 12 both level
    // and oldLevel are 12, and a merge with level 13 then leaves 12 in oldLevel. A further pair
    // added to that table needs its line here too.
    oldLevel = level;
    oldPhyStrengthLimit = phy_strength_limit;
    oldWarpathLimit = warpath_limit;
    oldWitchcraftLimit = witchcraft_limit;
    oldFriendLimit = friend_limit;
    oldBagLimit = bag_limit;
}

// Reads what owned heroes and fragments share. HeroData::read and ChipItem::read pass their whole
// object, since these keys lie at the same level as their own. The five intro texts are not listed
// and stay as they were.
void HeroProfile::read(JsonView object) {
    readFields(object, {FIELD(short_name),
                        FIELD(filesign),
                        FIELD(type),
                        FIELD(five_e),
                        FIELD(uncommon),
                        FIELD(max_uncommon),
                        FIELD(level),
                        FIELD(hp),
                        FIELD(attack),
                        FIELD(witchcraft),
                        FIELD(active_skill_id),
                        FIELD(active_skill_name),
                        FIELD(active_skill_level),
                        FIELD(leader_skill_id),
                        FIELD(leader_skill_name),
                        FIELD(leader_skill_level),
                        FIELD(normal_skill_id),
                        FIELD(normal_skill_name),
                        FIELD(passive_skill_id),
                        FIELD(passive_skill_name)});
}

// Hides the base's read, which is not virtual, so readRecord<HeroData> finds this one by the
// static type. inBossTeam is not listed and therefore survives another read of the same record.
void HeroData::read(JsonView object) {
    // The qualifier is needed: a plain read(object) would call this function again without end.
    HeroProfile::read(object);
    readFields(object, {FIELD(id),
                        FIELD(player_id),
                        FIELD(hero_id),
                        FIELD(hero_name),
                        FIELD(evolution_id),
                        FIELD(max_level),
                        FIELD(break_level_times),
                        FIELD(exp),
                        FIELD(exp_limit),
                        FIELD(nimble),
                        FIELD(phy_def),
                        FIELD(magic_def),
                        FIELD(hit),
                        FIELD(avoid),
                        FIELD(crit),
                        FIELD(sell_price),
                        FIELD(mix_base),
                        FIELD(weapon_id),
                        FIELD(weapon_level),
                        FIELD(weapon_name),
                        FIELD(weapon_intro),
                        FIELD(weapon_filesign),
                        FIELD(arom_id),
                        FIELD(arom_level),
                        FIELD(arom_name),
                        FIELD(arom_intro),
                        FIELD(arom_filesign),
                        FIELD(horse_id),
                        FIELD(horse_level),
                        FIELD(horse_name),
                        FIELD(horse_intro),
                        FIELD(horse_filesign),
                        FIELD(esoterica_id),
                        FIELD(esoterica_level),
                        FIELD(esoterica_name),
                        FIELD(esoterica_intro),
                        FIELD(esoterica_filesign),
                        FIELD(inteam),
                        FIELD(is_leader),
                        FIELD(pos)});
    // Reads the key a second time, as text: an "id" of 57 gives id 57 and idText "57".
    // FIELD(idText) would look for a key "idText" instead.
    idText = object["id"].text();
}

// Fills the shared profile first and then the fragment's own fields, all from one object. id and
// chip_id are separate keys: findById searches the first, while findBy with &ChipItem::chip_id
// searches the second.
void ChipItem::read(JsonView object) {
    HeroProfile::read(object);
    readFields(object, {FIELD(id), FIELD(player_id), FIELD(chip_id), FIELD(chip_name), FIELD(card_id),
                        FIELD(count), FIELD(num), FIELD(snum)});
}

void EquipData::read(JsonView object) {
    // The level, the stats and the price are taken as sent; nothing is worked out from equip_id
    // here.
    readFields(object,
               {FIELD(id), FIELD(equip_id), FIELD(equip_name), FIELD(filesign), FIELD(equip_type),
                FIELD(state), FIELD(level), FIELD(sell_price), FIELD(s_level), FIELD(s_coin), FIELD(attack),
                FIELD(hp), FIELD(crit), FIELD(avoid), FIELD(hit), FIELD(phy_def), FIELD(magic_def)});
}

void Property_data::read(JsonView object) {
    // One list serves both uses of the record, so an object without "num" gives 0 held and one
    // without "intro" gives an empty description.
    readFields(object, {FIELD(id), FIELD(property_id), FIELD(name), FIELD(filesign), FIELD(intro), FIELD(val),
                        FIELD(num)});
}

void TaskData::read(JsonView object) {
    // r1 to r9 and t1 to t9 are single members, not arrays, so each is listed by hand; a tenth
    // would need a member and an entry here.
    readFields(object,
               {FIELD(id),    FIELD(title), FIELD(intro), FIELD(state), FIELD(reward), FIELD(r1), FIELD(r2),
                FIELD(r3),    FIELD(r4),    FIELD(r5),    FIELD(r6),    FIELD(r7),     FIELD(r8), FIELD(r9),
                FIELD(level), FIELD(type),  FIELD(sort),  FIELD(t1),    FIELD(t2),     FIELD(t3), FIELD(t4),
                FIELD(t5),    FIELD(t6),    FIELD(t7),    FIELD(t8),    FIELD(t9)});
}

void TroopsData::read(JsonView object) {
    // Seven stats appear twice, once plain and once with the prefix next_. Both sets come as sent
    // and neither is calculated from the other, so a new stat needs two entries.
    readFields(object, {FIELD(id),           FIELD(troops_name),   FIELD(filesign),
                        FIELD(level),        FIELD(is_open),       FIELD(isuse),
                        FIELD(learn_level),  FIELD(pos1),          FIELD(pos2),
                        FIELD(pos3),         FIELD(pos4),          FIELD(pos5),
                        FIELD(pos6),         FIELD(add_rate),      FIELD(hit),
                        FIELD(attack),       FIELD(phy_def),       FIELD(crit),
                        FIELD(hp),           FIELD(avoid),         FIELD(magic_def),
                        FIELD(need_coin),    FIELD(stone1),        FIELD(stone2),
                        FIELD(stone3),       FIELD(stone4),        FIELD(stone5),
                        FIELD(next_level),   FIELD(next_hit),      FIELD(next_attack),
                        FIELD(next_phy_def), FIELD(next_crit),     FIELD(next_hp),
                        FIELD(next_avoid),   FIELD(next_magic_def)});
}

// Stages and activities.

void DupItem::read(JsonView object, StageMap map) {
    // These keys are read for either map, before the map decides on the rest.
    readFields(object, {FIELD(id), FIELD(name), FIELD(state), FIELD(less_level), FIELD(phy_strength),
                        FIELD(scene_filesign)});
    // The members of the branch not taken are left untouched, not zeroed. A new exploration record
    // thus keeps the defaults of pass_star, filesign and five_e, while reading one record with
    // both maps in turn would leave values of both in it.
    if (map == StageMap::Battlefield) {
        readFields(object, {FIELD(pass_star), FIELD(filesign), FIELD(five_e)});
    } else {
        readFields(object,
                   {FIELD(trouble), FIELD(explore_gold), FIELD(explore_exp), FIELD(step_phy), FIELD(story)});
    }
}

void DupMainItem::read(JsonView object, StageMap map) {
    readFields(object, {FIELD(id), FIELD(name), FIELD(type), FIELD(state)});
    // For a battlefield, scene_filesign keeps what it held and is not emptied by a missing key.
    if (map == StageMap::Exploration) readFields(object, {FIELD(scene_filesign)});
}

// Kept apart from read, so the stars can be added to a record that is already filled: just these
// two members change. As read leaves the stars alone in turn, the two calls may come in either
// order.
void DupMainItem::readStars(JsonView object) {
    readFields(object, {FIELD(max_star), FIELD(get_star)});
}

void ActivityItemData::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(name), FIELD(state), FIELD(phy_strength), FIELD(scene_filesign),
                        FIELD(join_times), FIELD(player_join_times)});
}

void ActivityData::read(JsonView object) {
    // open and close are also the names of POSIX functions, but inside a member function the
    // members are found first.
    readFields(object, {FIELD(id), FIELD(name), FIELD(intro), FIELD(stype), FIELD(top_filesign),
                        FIELD(scene_filesign), FIELD(starttime), FIELD(endtime), FIELD(state), FIELD(open),
                        FIELD(close), FIELD(keep_time), FIELD(fight_val)});
    // A list cannot be the target of a Field, so it is read separately. readRecords builds a new
    // vector, so a second read replaces the rows and does not append to them; old rows that
    // someone still holds stay alive through their shared_ptr.
    dup = readRecords<ActivityItemData>(object["dup"]);
}

// Other players.

void FriendData::read(JsonView object) {
    // The friend's hero comes flat among the player's keys, and its level as "hero_level", where
    // HeroProfile::read would look for "level".
    readFields(object, {FIELD(player_id), FIELD(player_nickname), FIELD(player_level), FIELD(vip_level),
                        FIELD(state), FIELD(src_player_id), FIELD(hero_name), FIELD(hero_uncommon),
                        FIELD(filesign), FIELD(five_e), FIELD(hero_level), FIELD(phy_flag), FIELD(is_give),
                        FIELD(stone), FIELD(stone1), FIELD(stone2), FIELD(stone3)});
}

void FightingFriend::read(JsonView object) {
    // Here too a player and a hero share one object. Most hero keys carry the prefix hero_, so
    // HeroProfile::read would miss them, but five_e and filesign come without it. Each of the four
    // equipment slots gives an id, a level, a name and a filesign, and no intro as in HeroData.
    readFields(object, {FIELD(id),
                        FIELD(type),
                        FIELD(player_id),
                        FIELD(player_nickname),
                        FIELD(player_level),
                        FIELD(player_type),
                        FIELD(vip_level),
                        FIELD(hero_id),
                        FIELD(hero_name),
                        FIELD(hero_short_name),
                        FIELD(hero_uncommon),
                        FIELD(hero_type),
                        FIELD(five_e),
                        FIELD(filesign),
                        FIELD(hero_level),
                        FIELD(hero_max_level),
                        FIELD(hero_exp),
                        FIELD(hero_attack),
                        FIELD(hero_hp),
                        FIELD(hero_witchcraft),
                        FIELD(hero_active_id),
                        FIELD(hero_normal_id),
                        FIELD(hero_passive_id),
                        FIELD(hero_leader_id),
                        FIELD(hero_active_name),
                        FIELD(hero_normal_name),
                        FIELD(hero_passive_name),
                        FIELD(hero_leader_name),
                        FIELD(hero_leader_level),
                        FIELD(hero_weapon_id),
                        FIELD(hero_weapon_level),
                        FIELD(hero_weapon_name),
                        FIELD(hero_weapon_filesign),
                        FIELD(hero_arom_id),
                        FIELD(hero_arom_level),
                        FIELD(hero_arom_name),
                        FIELD(hero_arom_filesign),
                        FIELD(hero_horse_id),
                        FIELD(hero_horse_level),
                        FIELD(hero_horse_name),
                        FIELD(hero_horse_filesign),
                        FIELD(hero_esoterica_id),
                        FIELD(hero_esoterica_level),
                        FIELD(hero_esoterica_name),
                        FIELD(hero_esoterica_filesign)});
}

// The server's settings and offers.

void _SysDataStructActivity::read(JsonView object) {
    readFields(object, {FIELD(name), FIELD(sort)});
}

void _SysDataStructPvpTitle::read(JsonView object) {
    readFields(object, {FIELD(val), FIELD(name)});
}

void SysData::read(JsonView object) {
    // The members take their spelling from the keys, hence the mixed styles: strengthenOkIngot is
    // looked up with just these capitals, so tidying the name would lose the value.
    readFields(object, {FIELD(ingot_one_card),
                        FIELD(ingot_ten_card),
                        FIELD(friend_one_card),
                        FIELD(friend_ten_card),
                        FIELD(ten_getcard_tips),
                        FIELD(ingot_leader_skill),
                        FIELD(strengthenOkIngot),
                        FIELD(boss_ingot),
                        FIELD(lucky_draw_ingot),
                        FIELD(pvp_in_need_ingot),
                        FIELD(pvp_in_times),
                        FIELD(pvp_over_time_str),
                        FIELD(show_web),
                        FIELD(url),
                        FIELD(alipay_callback_url),
                        FIELD(luckdraw_interval),
                        FIELD(first_recharge),
                        FIELD(invitation_text),
                        FIELD(activities_gift_text),
                        FIELD(activities_gift_image)});
    // Both lists lie inside the settings object. Their rows keep the order of the array and
    // replace those of an earlier read.
    activity = readRecords<_SysDataStructActivity>(object["activity"]);
    pvp_title = readRecords<_SysDataStructPvpTitle>(object["pvp_title"]);
}

void ShopData::read(JsonView object) {
    // The amounts in ingots, coins and friend points are all read whatever the type. One that the
    // object leaves out becomes 0, so 0 and a missing amount look the same afterwards.
    readFields(object, {FIELD(id), FIELD(good_id), FIELD(good_name), FIELD(type), FIELD(filesign),
                        FIELD(intro), FIELD(ingot), FIELD(coin), FIELD(friend_point)});
}

void ReChargeData::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(title), FIELD(remark), FIELD(price), FIELD(showprice), FIELD(type)});
}

void PayModeData::read(JsonView object) {
    // In this function key means PayModeData::key, not the key of Field, and its text is looked up
    // under "key".
    readFields(object, {FIELD(name), FIELD(key)});
}

void AdData::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(adfile), FIELD(type)});
}

void NotiData::read(JsonView object) {
    readFields(object, {FIELD(title)});
}

void TurnTableData::read(JsonView object) {
    // The kind arrives as "type", where Reward::read looks for "reward_type", so the fields are
    // listed in full and that function is not used.
    readFields(object,
               {FIELD(id), FIELD(name), FIELD(info), FIELD(type), FIELD(v1), FIELD(v2), FIELD(v3), FIELD(v4),
                FIELD(v5), FIELD(v6), FIELD(num), FIELD(state), FIELD(rate_id), FIELD(rate)});
}

// The static tables.

void BaseHeroData::read(JsonView object) {
    // A row gives the ids and names of the skills but no skill levels; those come with a hero's
    // own object through HeroProfile::read.
    readFields(object, {FIELD(id),
                        FIELD(name),
                        FIELD(short_name),
                        FIELD(intro),
                        FIELD(filesign),
                        FIELD(type),
                        FIELD(five_e),
                        FIELD(uncommon),
                        FIELD(max_uncommon),
                        FIELD(attack),
                        FIELD(hp),
                        FIELD(leader_skill_id),
                        FIELD(active_skill_id),
                        FIELD(passive_skill_id),
                        FIELD(normal_skill_id),
                        FIELD(leader_skill_name),
                        FIELD(active_skill_name),
                        FIELD(passive_skill_name),
                        FIELD(normal_skill_name),
                        FIELD(sort)});
}

void SkillData::read(JsonView object) {
    // An id to search by and the text to show are enough here, because the name of a skill already
    // comes with the hero.
    readFields(object, {FIELD(id), FIELD(intro)});
}

void CardUpgradeExp::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(level), FIELD(exp_limit)});
}

void UncommonLevelData::read(JsonView object) {
    readFields(object,
               {FIELD(id), FIELD(uncommon), FIELD(lv_limit), FIELD(growth_rate), FIELD(growth_rate_high)});
}

void ExploreWaitTalkData::read(JsonView object) {
    readFields(object, {FIELD(talk)});
}

void EvolutionData::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(evolution_id), FIELD(des_card_id), FIELD(des_card_name),
                        FIELD(des_filesign)});
    int number = 0;
    // The loop runs over the places in parts, not over the keys of the object. A place without
    // keys gets equip_id 0 and an empty name, which also clears what an earlier read left there.
    // The reference is needed, as a copy would lose the values.
    for (EvolutionItemData& part : parts) {
        // Counted up before use, so parts[0] reads "equip_id_1" and "equip_name_1". Below the
        // reads it would start at "equip_id_0" and shift each part by one.
        ++number;
        // FIELD takes the key from a member's name and cannot spell one that is built at run time,
        // so the value is fetched directly, with the same conversions that FieldReader uses.
        part.equip_id = object[fmt::format("equip_id_{}", number)].integer();
        part.equip_name = object[fmt::format("equip_name_{}", number)].text();
    }
}

// Rewards.

void Reward::read(JsonView object) {
    // All six values are read for every kind of reward, without a check on which of them
    // reward_type uses.
    readFields(object,
               {FIELD(reward_type), FIELD(v1), FIELD(v2), FIELD(v3), FIELD(v4), FIELD(v5), FIELD(v6)});
}

void EventReward::read(JsonView object) {
    // The reward's keys lie beside the event's own, so both calls get the same object.
    Reward::read(object);
    readFields(object, {FIELD(id), FIELD(val), FIELD(state), FIELD(title), FIELD(info)});
}

void _PvpReward::read(JsonView object) {
    Reward::read(object);
    // None of these keys repeats one that Reward::read takes, so the second call undoes nothing of
    // the first.
    readFields(object, {FIELD(id), FIELD(ranking), FIELD(sort), FIELD(num), FIELD(week), FIELD(day)});
}

void _MVipModel::read(JsonView object) {
    readFields(object, {FIELD(name), FIELD(rmb)});
}

// Reads four items, a to d, with an id, a name, a level and a filesign each. _MSuitModel passes
// its own object and _VipReward a nested one, so a key that just one of them has belongs in that
// record's read.
void EquipSet::read(JsonView object) {
    readFields(object,
               {FIELD(a_id), FIELD(b_id), FIELD(c_id), FIELD(d_id), FIELD(a_name), FIELD(b_name),
                FIELD(c_name), FIELD(d_name), FIELD(a_level), FIELD(b_level), FIELD(c_level), FIELD(d_level),
                FIELD(a_filesign), FIELD(b_filesign), FIELD(c_filesign), FIELD(d_filesign)});
}

void _VipReward::read(JsonView object) {
    // Three rewards are laid out flat. The last number is the reward and the one before it the
    // value, so v2_3 is the second value of the third reward. Each has v1 to v5 and a num, but no
    // sixth value as in Reward.
    readFields(object, {FIELD(id),
                        FIELD(level),
                        FIELD(name),
                        FIELD(reward_type_1),
                        FIELD(v1_1),
                        FIELD(v2_1),
                        FIELD(v3_1),
                        FIELD(v4_1),
                        FIELD(v5_1),
                        FIELD(reward_type_2),
                        FIELD(v1_2),
                        FIELD(v2_2),
                        FIELD(v3_2),
                        FIELD(v4_2),
                        FIELD(v5_2),
                        FIELD(reward_type_3),
                        FIELD(v1_3),
                        FIELD(v2_3),
                        FIELD(v3_3),
                        FIELD(v4_3),
                        FIELD(v5_3),
                        FIELD(num_1),
                        FIELD(num_2),
                        FIELD(num_3),
                        FIELD(coin),
                        FIELD(phy_times),
                        FIELD(warpath_times),
                        FIELD(r_phy),
                        FIELD(r_warpath),
                        FIELD(pvp_times),
                        FIELD(pvp_base),
                        FIELD(one_strengthen),
                        FIELD(strengthen_min),
                        FIELD(strengthen_max)});

    // The equipment set lies one level down, so the calls below must be given group; with object
    // they would look for "a_id" among the keys of the VIP level itself.
    const JsonView group = object["equip_group"];
    EquipSet::read(group);
    // The group has an "id" and a "name" of its own, which FIELD would write over the ones read
    // above. Naming key and target separately keeps them apart: {"id": 3, "equip_group": {"id":
    // 12}} gives id 3 and group_id 12.
    readFields(group, {{"id", &group_id},
                       {"name", &group_name},
                       FIELD(remark),
                       FIELD(add_hp),
                       FIELD(add_attack),
                       FIELD(add_avoid),
                       FIELD(add_hit),
                       FIELD(add_knocking)});
}

// Catalogues.

void _MCardGroup::read(JsonView object) {
    // The nine names are flat keys, so a group with fewer cards gets the empty text for the rest.
    readFields(object, {FIELD(id), FIELD(group_name), FIELD(card_name_1), FIELD(card_name_2),
                        FIELD(card_name_3), FIELD(card_name_4), FIELD(card_name_5), FIELD(card_name_6),
                        FIELD(card_name_7), FIELD(card_name_8), FIELD(card_name_9)});
}

void _MSuitModel::read(JsonView object) {
    // Here the four items stand in the suit's own object. Their keys begin with a_ to d_, so they
    // cannot clash with its id and name, and FIELD can be used for both, unlike in _VipReward.
    EquipSet::read(object);
    readFields(object, {FIELD(id), FIELD(name), FIELD(add_hp), FIELD(add_attack), FIELD(add_avoid),
                        FIELD(add_hit), FIELD(add_phy_def), FIELD(add_magic_def), FIELD(add_crit)});
}

void _MHandBook::read(JsonView object) {
    // Other keys of the object are ignored, as is any key without a Field.
    readFields(object, {FIELD(card_id)});
}

void _ChatStone::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(name), FIELD(filesign), FIELD(info)});
}

void _MBoss::read(JsonView object) {
    readFields(object, {FIELD(id), FIELD(card_id), FIELD(card_name), FIELD(filesign), FIELD(uncommon),
                        FIELD(hp), FIELD(attack), FIELD(exp), FIELD(coin)});
}

// Dimension gates.

void GateSummary::read(JsonView object) {
    // Both gate records call this first with their whole object. The boss fields are texts, so a
    // boss_uncommon that arrives as the number 5 is held as "5".
    readFields(object, {FIELD(gate_id), FIELD(gate_name), FIELD(difficulty), FIELD(boss_name),
                        FIELD(boss_filesign), FIELD(boss_five_e), FIELD(boss_type), FIELD(boss_uncommon)});
}

void _DimenGateCreateRewardModel::read(JsonView object) {
    // The kind is under "type" here, not "reward_type". asReward carries it over together with v1
    // to v5 and leaves the last member of Reward empty; filesign and num are not passed on, so
    // whoever needs them must take them from this record.
    readFields(object, {FIELD(type), FIELD(filesign), FIELD(v1), FIELD(v2), FIELD(v3), FIELD(v4), FIELD(v5),
                        FIELD(num)});
}

void _DimenGateCreateModel::read(JsonView object) {
    GateSummary::read(object);
    readFields(object, {FIELD(need_key), FIELD(exp), FIELD(coin)});
    // The rewards form an array inside the gate, unlike the numbered keys of _VipReward, so a gate
    // may have any number of them. When createData reads the gates, readRecords thus runs once
    // more within each gate.
    reward = readRecords<_DimenGateCreateRewardModel>(object["reward"]);
}

void _DimenGateDataModel::read(JsonView object) {
    GateSummary::read(object);
    // boss_hp_rate is a percentage, and a missing key reads as 0, the same as a boss with nothing
    // left.
    readFields(object, {FIELD(gate_state), FIELD(creatername), FIELD(createrid), FIELD(explore_expend),
                        FIELD(fight_expend), FIELD(boss_hp_rate)});
}

void _DimenGateTalkData::read(JsonView object) {
    // DimenGateTalkData::getlastid reports the id of the last line held, so the newest line has to
    // stand last. A line without an id reads as 0, which is also the answer for an empty chat.
    readFields(object,
               {FIELD(id), FIELD(player_name), FIELD(remark), FIELD(filesign), FIELD(five_e), FIELD(type)});
}

}  // namespace vaskor
