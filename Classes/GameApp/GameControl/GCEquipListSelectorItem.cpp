/*
 * Makes an equipment row whose check box sits 20 higher than the shared kBoxAt and carries kNoTag.
 */
#include "GCEquipListSelectorItem.h"

namespace vaskor {
namespace {

constexpr Point kRaisedBoxAt{480, 60};

}  // namespace

Ref<GCEquipListSelectorItem> GCEquipListSelectorItem::create(Handler handler, equipListStyle style) {
    auto row = make<GCEquipListSelectorItem>();
    row->buildSelector(equipDecoration(style), std::move(handler), kRaisedBoxAt, kNoTag);
    return row;
}

}  // namespace vaskor
