// The tab that advertises what the first recharge brings.
#pragma once

#include "RiskTab.h"

namespace vaskor {

class RiskFirstCharge : public RiskTab {
public:
    static Ref<RiskFirstCharge> create() { return makeScreen<RiskFirstCharge>(TAG_VIEW_DEFAULT); }

    bool GetIn() override;

    static void Lottery() { openRecharge(); }

private:
    void addEntry(Ref<Node> icon, std::string caption, float x);
};

}  // namespace vaskor
