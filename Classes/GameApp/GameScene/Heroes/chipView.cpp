/*
 * Sets up the fragment screen in order: title bar with the ways back and on to synthesis, then
 * list, then rows.
 */
#include "chipView.h"

#include "GameKit.h"

namespace vaskor {

Ref<chipView> chipView::create() {
    return makeScreen<chipView>(VIEW_FRAGMENTS);
}

bool chipView::GetIn() {
    createInfo("碎片title.png", backTo(VIEW_BAG),
               {"合成按钮1.png", "合成按钮1.png", {this, &chipView::goCompound}});
    GameKit::playInBag();
    addList(kBagListAt);
    listView->setDesc();
    chipList();
    return true;
}

}  // namespace vaskor
