// The stages of the battlefield area `fbMainId`.
#pragma once

#include "BattleStageList.h"

namespace vaskor {

class FBdetailListView : public BattleStageList {
public:
    static constexpr int kMaxStars = 3;

    static Ref<FBdetailListView> create(const std::string& title);
    // A stage's three stars, of which the first `count` are lit.
    static Ref<Node> starSprites(int count);
    // The icon, the name, the cost and the stars on a stage's row; the tutorial's copy of the first row
    // is built by it too.
    static Ref<Node> rowContent(const DupItem& stage);

    using BattleStageList::BattleStageList;

    bool GetIn() override;
    void onEnter() override;

    // Chooses the stage whose index is the sender's tag.
    void MenuItemSel(Node& row);

private:
    void addRow(int index) override;
};

}  // namespace vaskor
