// The list of the battlefield's areas ("FB"), the first screen on the road to a stage's battle.
#pragma once

#include "DupListView.h"

namespace vaskor {

struct DupMainItem;

class FBView : public DupListView {
public:
    static Ref<FBView> create();
    // The name and the stars on an area's row.
    static Ref<Node> rowContent(const DupMainItem& area);

    bool GetIn() override;

    // Opens the stages of the area whose id is the sender's tag.
    void nextView(Node& row);
    // Opens those of the area last chosen, `gameData.fbMainId`, as a tap on its row does.
    void openChosenArea();
    void goEliteView() { goTo(VIEW_ELITE); }

private:
    void addRow(int index) override;
};

}  // namespace vaskor
