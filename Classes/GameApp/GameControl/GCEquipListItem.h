// The row under the content that `EquipListItemCreateor` builds.
#pragma once

#include "DecoratedRow.h"

namespace vaskor {

struct EquipData;

class GCEquipListItem : public DecoratedRow {
public:
    static Ref<GCEquipListItem> create(Handler handler, equipListStyle style = EQUIP_LIST_STYLE_PLAIN);

    /// Clicks and opens the view-only equipment detail. `row` becomes its opener and is tagged
    /// VIEW_EQUIP_SELL for that, so leave it out where the tapped node needs its own tag again.
    static void goEquipDetail(const Ref<EquipData>& equipment, const Ref<Node>& row = make<Node>());
};

}  // namespace vaskor
