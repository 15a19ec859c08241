/*
 * Holds the slots in one global array and counts or checks them against the fragment list.
 */
#include "ChipSlots.h"

#include <algorithm>
#include <utility>

#include "GameData.h"
#include "Shutdown.h"

namespace vaskor {

ChipSlots chipdata;

namespace {
const ResetAtShutdown kReset{[] { chipdata = {}; }};
}  // namespace

int slotsHolding(int stackId) {
    return std::ranges::count_if(chipdata, [&](const auto& chip) { return chip && chip->id == stackId; });
}

int filledSlots() {
    return std::ranges::count_if(chipdata, [](const auto& chip) { return chip != nullptr; });
}

void emptyUncoveredSlots() {
    const ChipSlots wanted = std::exchange(chipdata, {});
    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        const auto stack = wanted[slot] ? findById(gameData.chipList, wanted[slot]->id) : nullptr;
        // The array starts out empty, so slotsHolding counts just the earlier slots that were
        // kept: of three slots on a stack of 2, the third is left empty.
        if (stack && slotsHolding(stack->id) < stack->count) chipdata[slot] = stack;
    }
}

}  // namespace vaskor
