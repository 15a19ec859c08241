/*
 * Makes an equipment row by passing the decoration for its style to the shared build, and opens a
 * piece's detail with the tapped row as its opener.
 */
#include "GCEquipListItem.h"

#include "GameKit.h"
#include "Routes.h"
#include "ViewIds.h"

namespace vaskor {

Ref<GCEquipListItem> GCEquipListItem::create(Handler handler, equipListStyle style) {
    auto row = make<GCEquipListItem>();
    row->build(equipDecoration(style), std::move(handler));
    return row;
}

void GCEquipListItem::goEquipDetail(const Ref<EquipData>& equipment, const Ref<Node>& row) {
    GameKit::playClickSound();
    row->setTag(VIEW_EQUIP_SELL);
    Routes::openEquipDetail(equipment, *row);
}

}  // namespace vaskor
