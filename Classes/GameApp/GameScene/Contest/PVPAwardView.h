// What the arena's ranking pays: a board for each band of ranks. It lies over the sleeping arena.
#pragma once

#include <map>

#include "RewardTables.h"
#include "bagView.h"

namespace vaskor {

class PagedListView;

class PVPAwardView : public bagView {
public:
    static Ref<PVPAwardView> create();

    bool GetIn() override;

private:
    void pullScrollViewDataFoPVPAward(PagedListView& list, int page);
    void returnSel();

    std::map<int, Records<_PvpReward>> bands;  // by `sort`; 0 is the top band
};

}  // namespace vaskor
