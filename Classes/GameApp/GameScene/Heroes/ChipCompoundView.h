// Fragment synthesis: four fragments on a circle are given up for one of two that the server offers.
#pragma once

#include "GlobalView.h"
#include "Record.h"

namespace vaskor {

struct ChipItem;

class ChipCompoundView : public GlobalView {
public:
    // The caller adds the screen to the content layer. Never null.
    static Ref<ChipCompoundView> create();

    bool GetIn() override;

private:
    void addCircles();
    void addSlot(int slot);
    void chooseChip(Node& slotButton);

    void CompoundSel();
    void CompoundSelFinish(const Answer& answer);
    void CompoundAction();
    void callback1();
    void cleanModeLayer();

    Ref<Node> baseCircle_;
    Ref<Node> spinCircle_;
    Ref<Node> nameFrame_;
    Ref<Menu> slotMenu_;
    Ref<MenuItem> confirmButton_;
    Records<ChipItem> offeredChips_;
};

}  // namespace vaskor
