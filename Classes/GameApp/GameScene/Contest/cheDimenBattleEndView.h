// The result of a dimension gate that is over: the beaten boss, the player's figures and the rewards. It only
// shows the answer that it was made with, which it shares with the ranking.
#pragma once

#include "Answer.h"
#include "GateReport.h"
#include "GlobalView.h"

namespace vaskor {

class cheDimenBattleEndView : public GlobalView {
public:
    explicit cheDimenBattleEndView(Answer answer) : answer_(std::move(answer)) {}

    static Ref<cheDimenBattleEndView> create(const Answer& answer);

    bool GetIn() override;

private:
    void bindData();
    void addBoss();
    void addFigures();
    void addGain(const std::string& caption, int amount, Point at);
    void addRewards();
    void goRankingView();

    Answer answer_;
    DimenGateBattleInfoModel infoData;
};

}  // namespace vaskor
