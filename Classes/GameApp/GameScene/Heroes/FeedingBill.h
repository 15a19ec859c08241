// The foot of the feeding screen: the player's coins less the cost of the meal, and the experience it gives.
#pragma once

#include "Common.h"

namespace vaskor {

class GLBMFont;

class FeedingBill : public Node {
public:
    FeedingBill();

    // The cost shows in red when the player cannot pay it, and not at all when it is 0.
    void show(int coinCost, int expGain);

private:
    struct Cost {
        Ref<Node> minus;
        Ref<GLBMFont> number;

        void show(int value, bool visible) const;
    };

    Ref<GLBMFont> addNumber(int value, std::string_view font, Point at);
    Cost addCost(std::string_view font);

    Ref<GLBMFont> coinsLabel_;
    Ref<GLBMFont> expGainLabel_;
    Cost affordable_;
    Cost tooDear_;
};

}  // namespace vaskor
