// The tab on which a gift code is redeemed. The gift then waits among the tasks.
#pragma once

#include "RiskTab.h"
#include "engine/EditBox.h"

namespace vaskor {

class RiskActivitiesGiftBagGet : public RiskTab {
public:
    static Ref<RiskActivitiesGiftBagGet> create() {
        return makeScreen<RiskActivitiesGiftBagGet>(TAG_VIEW_DEFAULT);
    }

    bool GetIn() override;

    void Lottery();
    void Lotteryfin(const Answer& answer);

private:
    Ref<EditBox> codeBox_;
};

}  // namespace vaskor
