// The list from which one slot of the fragment synthesis is filled. Copies that sit in a slot are not
// offered.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class ChipCompoundChooseView : public GlobalView {
public:
    // Never null.
    static Ref<ChipCompoundChooseView> create(int slot);

    explicit ChipCompoundChooseView(int slot) : slotIndex_(slot) {}
    bool GetIn() override;

private:
    void pullScrollViewData(PagedListView& list, int page);
    void MenuSel(Node& row);

    int slotIndex_;
};

}  // namespace vaskor
