// The records that are read from the answer about one gate's state.
#pragma once

#include <string>

#include "GLJson.h"
#include "GateTables.h"

namespace vaskor {

// What a participant has done in the gate.
struct GateScore {
    void read(JsonView object);

    int explore_step_count = 0;
    int boss_attack_hp = 0;
};

// The gate and the player's own standing in it. `boss_name` is the boss's short name here.
struct GateReport : GateSummary, GateScore {
    void read(JsonView gate, JsonView own);

    int join_count = 0;
    int explore_ranking = 0;
    int boss_ranking = 0;
};

struct DimenGateBattleBeginInfoRankingModel : GateScore {
    void read(JsonView object);

    int id = 0;
    std::string player_name;
};

// A gate that is being explored or whose boss can be fought.
struct DimenGateBattleBeginInfoModel : GateReport {
    void read(JsonView answer);

    int gate_state = 0;    // a GateState
    int fight_expend = 0;  // war will
    int boss_hp_rate = 0;  // percent left
    Records<DimenGateBattleBeginInfoRankingModel> participants;
};

// A gate that is over.
struct DimenGateBattleInfoModel : GateReport {
    void read(JsonView answer);

    int exp = 0;
    int coin = 0;
};

// A row of a finished gate's ranking.
struct DimenGateBattleInfoRankingModel : GateScore {
    void read(JsonView object);

    std::string player_name;
    int level = 0;
    int ranking = 0;
    // The player's leader.
    std::string filesign, five_e, type, uncommon;
};

}  // namespace vaskor
