// The card draw for friendship points.
#pragma once

#include "CardDrawView.h"

namespace vaskor {

class storeFanPointGetCard : public CardDrawView {
public:
    static Ref<storeFanPointGetCard> create();
    storeFanPointGetCard();

private:
    void addFigures() override;
};

}  // namespace vaskor
