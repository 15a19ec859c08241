/*
 * Applies partial updates to the player record that the login filled. merge walks a table that
 * pairs JSON keys with members, writes those that are present, and saves the overwritten level and
 * limits. A second table maps the stone kinds to their members and serves both merge and stones.
 * The next merge with the same key replaces a saved value, so compare old and new before that.
 */
#include "PlayerData.h"

#include <fmt/core.h>

#include "Vocabulary.h"

namespace vaskor {
namespace {

struct MergedField {
    const char* key;
    int PlayerData::*value;
    int PlayerData::*oldValue = nullptr;  // receives the value that is overwritten
};

constexpr MergedField kMergedFields[] = {
    {"level", &PlayerData::level, &PlayerData::oldLevel},
    {"phy_strength_limit", &PlayerData::phy_strength_limit, &PlayerData::oldPhyStrengthLimit},
    {"warpath_limit", &PlayerData::warpath_limit, &PlayerData::oldWarpathLimit},
    {"witchcraft_limit", &PlayerData::witchcraft_limit, &PlayerData::oldWitchcraftLimit},
    {"friend_limit", &PlayerData::friend_limit, &PlayerData::oldFriendLimit},
    {"bag_limit", &PlayerData::bag_limit, &PlayerData::oldBagLimit},
    {"exp", &PlayerData::exp},
    {"exp_limit", &PlayerData::exp_limit},
    {"phy_strength", &PlayerData::phy_strength},
    {"war_will", &PlayerData::war_will},
    {"equip_bag_limit", &PlayerData::equip_bag_limit},
    {"friend_count", &PlayerData::friend_count},
    {"coin", &PlayerData::coin},
    {"turntable_delay_time", &PlayerData::turntable_delay_time},
    {"ingot", &PlayerData::ingot},
    {"pvp_times", &PlayerData::pvp_times},
    {"friends_point", &PlayerData::friends_point},
    {"all_powerful_chip_num", &PlayerData::all_powerful_chip_num},
    {"ddr_key", &PlayerData::ddr_key},
    {"ranking", &PlayerData::ranking},
    {"next_addphy_time", &PlayerData::next_addphy_time},
    {"next_addwar_time", &PlayerData::next_addwar_time},
    {"free_learn_leader_skill", &PlayerData::free_learn_leader_skill},
    {"pd_luckdraw_times", &PlayerData::pd_luckdraw_times},
    {"pd_get_warpath_times", &PlayerData::pd_get_warpath_times},
    {"pd_get_phy_times", &PlayerData::pd_get_phy_times},
    {"exploit", &PlayerData::exploit},
    // The server works the team's fight value out anew whenever a hero, its equipment or the formation
    // changes, and the team screen shows it.
    {"fight_val", &PlayerData::fight_val},
};

constexpr int PlayerData::*kStones[kStoneKinds] = {
    &PlayerData::stone1, &PlayerData::stone2, &PlayerData::stone3, &PlayerData::stone4, &PlayerData::stone5};

}  // namespace

void PlayerData::merge(JsonView block) {
    for (const MergedField& field : kMergedFields) {
        // A missing key would read as 0, so without this test an answer that holds just the coins
        // would wipe everything else.
        if (!block.has(field.key)) continue;
        // Has to come before the write. With level 12 held and 13 arriving, oldLevel becomes 12;
        // an answer that repeats 13 makes both 13.
        if (field.oldValue) this->*field.oldValue = this->*field.value;
        this->*field.value = block[field.key].integer();
    }

    // Unlike the login, later answers nest the stones.
    if (!block.has("other")) return;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        // Once "other" is present all five are written, and a stone missing from it becomes 0.
        // Kind 1 reads "stone1" into the member at index 0.
        this->*kStones[kind - 1] = block["other"][fmt::format("stone{}", kind)].integer();
    }
}

int PlayerData::stones(int kind) const {
    return kind >= 1 && kind <= kStoneKinds ? this->*kStones[kind - 1] : 0;
}

}  // namespace vaskor
