// The lucky draw for coins or ingots. A few draws a day are free; the server charges for the rest.
#pragma once

#include "RiskTab.h"

namespace vaskor {

class RiskLuckyLotteryView : public RiskTab {
public:
    static Ref<RiskLuckyLotteryView> create() { return makeScreen<RiskLuckyLotteryView>(TAG_VIEW_DEFAULT); }

    bool GetIn() override;

    void Lottery();
    void Lotteryfin(const Answer& answer);

private:
    // `costSentence` is shown when no free draw is left.
    void showFreeDraws(const std::string& costSentence);
    void announce(int type, int amount);

    Ref<GLLabelShadow> info_;
    Ref<GLLabelShadow> count_;
};

}  // namespace vaskor
