// The stages of the elite area `eliteMainId`. The elite area list waits, hidden, below.
#pragma once

#include "BattleStageList.h"

namespace vaskor {

class ElitedetailListView : public BattleStageList {
public:
    static Ref<ElitedetailListView> create(const std::string& title);
    // A row of up to eight stars.
    static Ref<Node> starSprites(int count);

    using BattleStageList::BattleStageList;

    bool GetIn() override;

private:
    void addRow(int index) override;
    void MenuItemSel(Node& row);
    void returnSel();
};

}  // namespace vaskor
