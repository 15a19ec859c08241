/*
 * Copies the answer about one gate into plain records. Reading follows the inheritance: a derived
 * record first calls the `read` of its base, then takes its own keys. `GateReport` gets the gate
 * and the player's part as two objects, because the player's part lies under `player_data` for an
 * open gate and under `myself` for a finished one.
 */
#include "GateReport.h"

namespace vaskor {

void GateScore::read(JsonView object) {
    explore_step_count = object["explore_step_count"].integer();
    boss_attack_hp = object["boss_attack_hp"].integer();
}

void GateReport::read(JsonView gate, JsonView own) {
    // Runs first, so that the values set below are the ones that stay.
    GateSummary::read(gate);
    // This answer has keys of its own for these two.
    gate_id = gate["id"].integer();
    boss_name = gate["boss_short_name"].text();
    join_count = gate["join_count"].integer();

    // The base has to be named, since the two-argument `read` of this struct hides those it
    // inherits.
    GateScore::read(own);
    explore_ranking = own["explore_ranking"].integer();
    boss_ranking = own["boss_ranking"].integer();
}

void DimenGateBattleBeginInfoRankingModel::read(JsonView object) {
    GateScore::read(object);
    id = object["id"].integer();
    player_name = object["player_name"].text();
}

void DimenGateBattleBeginInfoModel::read(JsonView answer) {
    // This "player_data" holds only figures of the gate, and is never merged into the player record.
    GateReport::read(answer["gate"], answer["player_data"]);
    // The state lies beside the gate object in the answer, the two figures below inside it.
    gate_state = answer["gate_state"].integer();
    fight_expend = answer["gate"]["fight_expend"].integer();
    boss_hp_rate = answer["gate"]["boss_hp_rate"].integer();
    participants = readRecords<DimenGateBattleBeginInfoRankingModel>(answer["join_player_list"]);
}

void DimenGateBattleInfoModel::read(JsonView answer) {
    GateReport::read(answer["gate"], answer["myself"]);
    exp = answer["myself"]["exp"].integer();
    coin = answer["myself"]["coin"].integer();
}

void DimenGateBattleInfoRankingModel::read(JsonView object) {
    GateScore::read(object);
    player_name = object["player_name"].text();
    level = object["level"].integer();
    ranking = object["ranking"].integer();
    filesign = object["filesign"].text();
    five_e = object["five_e"].text();
    type = object["type"].text();
    uncommon = object["uncommon"].text();
}

}  // namespace vaskor
