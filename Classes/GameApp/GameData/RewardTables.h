// The tables of what the timed events, the arena and the VIP levels give. The login fills them.
#pragma once

#include <array>
#include <string>

#include "EquipSet.h"
#include "Reward.h"
#include "Table.h"

namespace vaskor {

struct PlayerData;

// One reward of one step of an event; a step may have several.
struct EventReward : Reward {
    void read(JsonView object);

    int id = 0;
    int val = 0;    // the step: the level to reach, or the number of login days
    int state = 0;  // 1 once issued; for the first seven days, anything but -1
    std::string title;
    std::string info;
};

using _MActivityFirstRechargeModel = EventReward;
using _MActivityGoLevelModel = EventReward;
using _MActivityContinueLandingModel = EventReward;
using _MActivityTotalLandingModel = EventReward;
using _MFirstContinueLoginRewardModel = EventReward;

struct MActivityFirstRecharge : Table<_MActivityFirstRechargeModel> {
    static MActivityFirstRecharge& shareMActivityFirstRecharge();
};

// Rewards for reaching a player level.
struct MActivityGoLevel : Table<_MActivityGoLevelModel> {
    static MActivityGoLevel& shareMActivityGoLevel();
};

// Rewards for logging in ("landing") on consecutive days.
struct MActivityContinueLanding : Table<_MActivityContinueLandingModel> {
    static MActivityContinueLanding& shareMActivityContinueLanding();
};

// Rewards for the total of login days.
struct MActivityTotalLanding : Table<_MActivityTotalLandingModel> {
    static MActivityTotalLanding& shareMActivityTotalLanding();
};

// The rewards of a new player's first seven days, in day order.
struct MFirstContinueLoginReward : Table<_MFirstContinueLoginRewardModel> {
    static MFirstContinueLoginReward& shareMFirstContinueLoginReward();
};

// One reward of one band of arena ranks.
struct _PvpReward : Reward {
    void read(JsonView object);

    int id = 0;
    std::string ranking;  // the band as shown
    int sort = 0;         // the band's number, 0 to 19
    int num = 0;
    int week = 0;
    std::string day;
};

struct PvpReward : Table<_PvpReward> {
    static PvpReward& sharePvpReward();
};

// A VIP level; its number is the row's index.
struct _MVipModel {
    void read(JsonView object);

    std::string name;
    int rmb = 0;  // the total recharge from which it holds
};

struct MVip : Table<_MVipModel> {
    static MVip& shareMVip();

    // The last level, in table order, that the player's total recharge reaches.
    int getVipLevel(const PlayerData& player) const;
    // The recharge still needed for the next level; 0 when there is none.
    int getVipRmb(const PlayerData& player) const;
};

// The gifts and privileges of a VIP level. The set is the equipment that it gives.
struct _VipReward : EquipSet {
    struct Gift : Reward {
        int num = 0;
    };

    void read(JsonView object);

    // The fields ending in _1, _2 and _3. An unused gift has no `reward_type`.
    std::array<Gift, 3> gifts() const;

    int id = 0;
    int level = 0;
    std::string name;

    std::string reward_type_1, v1_1, v2_1, v3_1, v4_1, v5_1;
    std::string reward_type_2, v1_2, v2_2, v3_2, v4_2, v5_2;
    std::string reward_type_3, v1_3, v2_3, v3_3, v4_3, v5_3;
    int num_1 = 0, num_2 = 0, num_3 = 0;
    int coin = 0;

    int phy_times = 0, warpath_times = 0;  // purchases of stamina and war will
    int r_phy = 0, r_warpath = 0;          // worships
    int pvp_times = 0, pvp_base = 0;
    int one_strengthen = 0;  // not 0: one-click strengthening
    int strengthen_min = 0, strengthen_max = 0;

    // The fields from here on describe the set and come from "equip_group".
    int group_id = 0;
    std::string group_name;
    std::string remark;
    int add_hp = 0, add_attack = 0, add_avoid = 0, add_hit = 0, add_knocking = 0;
};

struct VipReward : Table<_VipReward> {
    static VipReward& shareVipReward();
};

}  // namespace vaskor
