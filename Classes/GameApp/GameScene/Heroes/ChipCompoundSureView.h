// The end of a fragment synthesis: the modal choice between the two fragments on offer. Only this choice
// spends the four that were given up.
#pragma once

#include "ChipSlots.h"
#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

class ChipCompoundSureView : public GlobalView {
public:
    // All of `slots` must be filled. The caller adds the view to the dialog layer. Never null.
    static Ref<ChipCompoundSureView> create(const Records<ChipItem>& offered, const ChipSlots& slots);

    ChipCompoundSureView(Records<ChipItem> offered, const ChipSlots& slots);
    bool GetIn() override;

private:
    void chooseChip(Node& card);
    void chooseChipFinish(const Answer& answer);
    void closeWin() { GetOut(); }

    Records<ChipItem> offeredChips_;
    std::array<int, std::tuple_size_v<ChipSlots>> slotChipIds_{};
};

}  // namespace vaskor
