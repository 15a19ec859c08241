// The tables of the dimension gates, which the gate screens fill from their answers.
#pragma once

#include <string>

#include "Reward.h"
#include "Table.h"

namespace vaskor {

// What the two gate lists both say about a gate.
struct GateSummary {
    void read(JsonView object);

    int gate_id = 0;
    std::string gate_name;
    std::string difficulty;
    std::string boss_name, boss_filesign, boss_five_e, boss_type, boss_uncommon;
};

struct _DimenGateCreateRewardModel {
    void read(JsonView object);

    Reward asReward() const { return {type, v1, v2, v3, v4, v5, {}}; }

    std::string type;  // REWARD_COIN and its siblings
    std::string filesign;
    std::string v1, v2, v3, v4, v5;
    int num = 0;
};

// A gate that the player may open.
struct _DimenGateCreateModel : GateSummary {
    void read(JsonView object);

    int need_key = 0;
    int exp = 0;
    int coin = 0;
    Records<_DimenGateCreateRewardModel> reward;
};

struct DimenGateCreate : Table<_DimenGateCreateModel> {
    static DimenGateCreate& shareDimenGateCreate();

    // Replaces all rows.
    void createData(JsonView gates);
};

// A gate that is open to the player.
struct _DimenGateDataModel : GateSummary {
    void read(JsonView object);

    int gate_state = 0;  // a GateState
    std::string creatername;
    int createrid = 0;
    int explore_expend = 0;
    int fight_expend = 0;
    int boss_hp_rate = 0;  // percent left
};

struct DimenGateData : Table<_DimenGateDataModel> {
    static DimenGateData& shareDimenGateDataCreate();

    // Replaces all rows.
    void createData(JsonView gates);
};

// A line of a gate's chat.
struct _DimenGateTalkData {
    void read(JsonView object);

    int id = 0;  // rises with time
    std::string player_name;
    std::string remark;  // what was said
    // The speaker's hero.
    std::string filesign, five_e, type;
};

// The chat of the one gate that was explored last.
struct DimenGateTalkData : Table<_DimenGateTalkData> {
    static DimenGateTalkData& shareCreate();

    // Appends the lines, after dropping those of another gate.
    void createData(JsonView lines, int gateId);
    // The id of the newest line held for that gate; 0 when there is none.
    int getlastid(int gateId) const;

    int talkGateId = 0;
};

}  // namespace vaskor
