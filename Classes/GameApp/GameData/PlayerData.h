// The player's own record, and the battle array that belongs to it.
#pragma once

#include <string>

#include "Record.h"

namespace vaskor {

// One place on the player's half of the board.
struct HeroForm {
    int id = 0;  // a hero's id, FORM_ID_ALLY or FORM_ID_EMPTY
    std::string hero_name;
    std::string five_e;
    int pos = 0;
    bool isDead = false;
};

struct PlayerData {
    // Reads the login's "base_data". The old values become the current ones, so no level-up follows a login.
    void read(JsonView base);
    // Takes over the values that a later answer's "player_data" block holds, keeping the old level and
    // limits.
    void merge(JsonView block);

    // The stones held of a kind from 1 to 5; 0 for any other kind.
    int stones(int kind) const;

    int id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    int exp_limit = 0;
    int isnew = 0;  // 1 while the tutorial runs

    int coin = 0;
    int ingot = 0;
    int friends_point = 0;
    int prestige = 0;
    int ddr_key = 0;                // dimension keys
    int all_powerful_chip_num = 0;  // universal fragments
    int rmb = 0;                    // 1 or more once the player has recharged
    int total_rmb = 0;              // decides the VIP level

    int phy_strength = 0;  // stamina
    int phy_strength_limit = 0;
    int war_will = 0;
    int warpath_limit = 0;  // the most war will
    int witchcraft = 0;     // leadership
    int witchcraft_limit = 0;
    int friend_count = 0;
    int friend_limit = 0;
    int bag_limit = 0;  // hero places
    int equip_bag_limit = 0;

    int leader = 0;
    int friend_pos = 0;  // the ally's board position
    int fight_val = 0;

    // The rolled leader skill that waits to be learnt.
    int leader_skill_id = 0;
    std::string leader_skill_name;
    int leader_skill_level = 0;
    int free_learn_leader_skill = 0;

    // Formation stones held by kind, and the kinds wished from friends (0 for none).
    int stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0;
    int need_stone1 = 0, need_stone2 = 0, need_stone3 = 0;

    // The arena.
    int ranking = 0;
    int pvp_times = 0;  // free challenges left
    int pvp_sort = 0;   // place
    int pvp_val = 0;
    int win_time = 0;
    int lose_time = 0;
    int exploit = 0;  // merit, which decides the title

    // Counters that the server resets every day.
    int pd_buy_phy_times = 0;
    int pd_buy_warpath_times = 0;
    int pd_luckdraw_times = 0;
    int pd_get_phy_times = 0;
    int pd_get_warpath_times = 0;
    int pd_pvp_base = 0;
    int pd_pvp_buy_times = 0;

    // Timed events.
    int continue_login_day = 0;
    int login_in_month = 0;
    int stop_continue_login = 0;  // not 0: no consecutive-login reward is offered
    int can_get_activities_gift = 0;
    int turntable_delay_time = 0;
    std::string invitation_code;
    int inv_count = 0;  // players invited

    // Kept as the server sends them.
    int is_strengthen = 0, strengthen_min = 0, strengthen_max = 0;
    int success = 0, regdate = 0, mobile = 0, account = 0, pwd = 0, email = 0, imei = 0;

    // The fields from here on are not part of "base_data".

    // Regeneration, in seconds: until the next point, and per point.
    int next_addphy_time = 0;
    int next_addwar_time = 0;
    int addphy_time_per = 0;
    int addwar_time_per = 0;

    // The values before the last change, for the level-up screen.
    int oldLevel = 0;
    int oldPhyStrengthLimit = 0;
    int oldWarpathLimit = 0;
    int oldWitchcraftLimit = 0;
    int oldFriendLimit = 0;
    int oldBagLimit = 0;

    Records<HeroForm> fightFormList;  // the battle array; see GameData::updatePlayerFightForm
    int usedTroopsId = 0;             // the formation in use
    std::string usedTroopsName;
    std::string leaderSkillIntro;
};

}  // namespace vaskor
