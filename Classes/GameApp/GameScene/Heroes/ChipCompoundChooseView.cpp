/*
 * Lists the fragment stacks page by page, less the copies that sit in slots, and puts the tapped
 * stack into the slot the screen was opened for. The stack id travels in the row's tag from
 * pullScrollViewData to MenuSel. MenuSel stores the stack and returns to the synthesis screen.
 */
#include "ChipCompoundChooseView.h"

#include "ChipListItemCreateor.h"
#include "ChipSlots.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "PagedListView.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{52, 135, 538, 570};
// A little narrower than the window on the left, and reaching below it.
constexpr Rect kRowTouchArea{54, 130, 538, 570};

}  // namespace

Ref<ChipCompoundChooseView> ChipCompoundChooseView::create(int slot) {
    return makeScreen<ChipCompoundChooseView>(VIEW_COMPOUND_CHOOSE, slot);
}

bool ChipCompoundChooseView::GetIn() {
    createInfo("碎片title.png", backTo(VIEW_COMPOUND));
    const auto list = addPagedList(*this, kListWindow.origin);
    list->BindSelector(kListWindow.size, gameData.chipList.size(),
                       {this, &ChipCompoundChooseView::pullScrollViewData});
    return true;
}

void ChipCompoundChooseView::pullScrollViewData(PagedListView& list, int page) {
    const auto& stacks = gameData.chipList;
    showPage(page, stacks.size());
    RightMsg(fmt::format("所持数:{}", std::max<std::ptrdiff_t>(std::ssize(stacks) - filledSlots(), 0)));
    for (const int index : rowsOfPage(page, stacks.size())) {
        // A copy, because the count is lowered for display only.
        ChipItem rest = *stacks[index];
        const int held = slotsHolding(rest.id);
        // A stack of 3 with 2 copies in slots shows 1; with all 3 in slots it gets no row, so a
        // page can come out short.
        if (held >= rest.count) continue;
        rest.count -= held;
        const auto row = GLListSprite::create(kListRow, {this, &ChipCompoundChooseView::MenuSel});
        row->setTag(rest.id);
        row->setListRect(kRowTouchArea);
        list.addRow(row, ChipListItemCreateor::getTopSprite(rest, 0));
    }
}

void ChipCompoundChooseView::MenuSel(Node& row) {
    // The slot gets the stack itself, not the row's reduced copy.
    chipdata.at(slotIndex_) = findById(gameData.chipList, row.tag());
    goTo(VIEW_COMPOUND);
}

}  // namespace vaskor
