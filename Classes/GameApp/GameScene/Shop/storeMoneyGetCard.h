// The card draw for ingots. Each draw ticket in the bag stands in for the price of one draw.
#pragma once

#include "CardDrawView.h"

namespace vaskor {

class storeMoneyGetCard : public CardDrawView {
public:
    static Ref<storeMoneyGetCard> create();
    storeMoneyGetCard();

    void GetOneCard() override;

private:
    void addFigures() override;
    void showDrawRefusal(const Answer& answer) override;
};

}  // namespace vaskor
