// The tab of the current activity gift, which can be claimed once and then waits among the tasks.
#pragma once

#include "RiskTab.h"

namespace vaskor {

class RiskActivitiesGiftBag : public RiskTab {
public:
    static Ref<RiskActivitiesGiftBag> create() { return makeScreen<RiskActivitiesGiftBag>(TAG_VIEW_DEFAULT); }

    bool GetIn() override;

    void Lottery();
    void Lotteryfin(const Answer& answer);

private:
    void disableClaim();

    Ref<GLSprite> claimButton_;
};

}  // namespace vaskor
