// The VIP tab: the player's level, the price of every level, and the privileges of the chosen one.
#pragma once

#include <vector>

#include "RiskTab.h"

namespace vaskor {

class RiskVipView : public RiskTab {
public:
    static Ref<RiskVipView> create();

    bool GetIn() override;

    // Selects the player's own level.
    void setCurrentLevel();
    void setVipLevelConent(int level);
    void MenuSeletor(Node& levelButton);
    static void chargeview() { openRecharge(); }

private:
    void addLevelButtons(Menu& menu);
    void addLevelBar();
    void addRechargeButton(Menu& menu);
    void addPrivilegePanels();

    std::vector<Ref<MenuItem>> levelButtons_;  // from level 1
    std::vector<Ref<Node>> panels_;            // from level 0
};

}  // namespace vaskor
