// The four slots of the fragment synthesis. They outlast its screens, so the player finds them as they were.
#pragma once

#include <array>
#include <memory>

namespace vaskor {

struct ChipItem;

// Each slot stands for one copy out of a stack of `chipList`; null is an empty slot.
using ChipSlots = std::array<std::shared_ptr<ChipItem>, 4>;

extern ChipSlots chipdata;

// How many slots hold a copy out of the stack with that id.
int slotsHolding(int stackId);
int filledSlots();

// Empties the slots whose copies have been spent elsewhere meanwhile.
void emptyUncoveredSlots();

}  // namespace vaskor
