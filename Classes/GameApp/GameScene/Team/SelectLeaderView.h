// The choice of the team's leader among all heroes; one tap sends it. The team overview waits, hidden, below.
#pragma once

#include "HeroPicker.h"

namespace vaskor {

class SelectLeaderView : public HeroPicker {
public:
    static Ref<SelectLeaderView> create();

    bool GetIn() override;

private:
    // The team overview below has switched the hub's menus on.
    void hubOnEntry() override {}
    void dressRow(SelectorRow& row, const HeroData& hero) override;
    void setViewEnabled(bool enabled) override;
    void returnSel();

    void selectHeroItem(Node& row);
    void submitSetLeader(const HeroData& hero);
    void submitFinish(const Answer& answer);

    bool canSelect = true;  // false while a choice is on its way
};

}  // namespace vaskor
