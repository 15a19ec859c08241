// The ranking of a finished dimension gate's participants, from the same answer as the gate's result.
#pragma once

#include "Answer.h"
#include "GateReport.h"
#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class cheDimenBattleEndRankingView : public GlobalView {
public:
    explicit cheDimenBattleEndRankingView(Answer answer) : answer_(std::move(answer)) {}

    static Ref<cheDimenBattleEndRankingView> create(const Answer& answer);

    bool GetIn() override;

private:
    void bindData();
    void pullScrollViewData(PagedListView& pages, int page);
    void returnSel();

    Answer answer_;
    Records<DimenGateBattleInfoRankingModel> players_;
    Ref<PagedListView> list_;
};

}  // namespace vaskor
