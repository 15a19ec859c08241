/*
 * Gives build its own clicked as the row's handler and keeps the owner's in owner_. The tick flips
 * before owner_ runs, so the owner reads the new state.
 */
#include "SelectorRow.h"

namespace vaskor {

void SelectorRow::buildSelector(const Decoration& decorate, Handler owner, Point boxAt, int boxTag) {
    build(decorate, {this, &SelectorRow::clicked});
    box_ = add(CheckBox::create(), {.at = boxAt, .tag = boxTag});
    owner_ = std::move(owner);
}

void SelectorRow::clicked() {
    if (!getEnable()) return;
    setSelect(!selected());
    owner_(*this);
}

bool SelectorRow::isTicked(const Node& sender) {
    const auto* row = dynamic_cast<const SelectorRow*>(&sender);
    return row && row->selected();
}

}  // namespace vaskor
