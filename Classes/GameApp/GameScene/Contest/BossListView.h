// The list of the team bosses, for whom the player's own heroes stand in. No button leads here.
#pragma once

#include "BossRosterView.h"

namespace vaskor {

class BossListView : public BossRosterView {
public:
    static Ref<BossListView> create();

    bool GetIn() override;

private:
    void addRow(PagedListView& list, const HeroData& hero) override;
    void MenuSel(Node& sender);

    bool opening = false;  // a tap on an icon reaches its row too
};

}  // namespace vaskor
