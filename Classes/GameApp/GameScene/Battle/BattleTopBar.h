// The line along the top of a battle: the loot dropped so far, which flies there from the cards, and the
// title that names the wave or the round.
#pragma once

#include <cstdint>
#include <string>

#include "Common.h"

namespace vaskor {

class GLLabelShadow;
struct FightDrop;

class BattleTopBar {
public:
    explicit BattleTopBar(Node& layer);

    void setTitle(const std::string& title);
    /// Counts the drop at once; its picture follows from that point.
    void dropbouns(const FightDrop& drop, Point from);

private:
    struct Counter {
        void add(int amount);

        Ref<BitmapLabel> label;
        std::int64_t total = 0;
    };

    Node& layer_;
    Counter chestLabel;
    Counter goldLabel;
    Ref<GLLabelShadow> titleLabel;
};

}  // namespace vaskor
