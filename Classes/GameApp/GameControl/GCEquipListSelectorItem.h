// An equipment row with a check box.
#pragma once

#include "SelectorRow.h"

namespace vaskor {

class GCEquipListSelectorItem : public SelectorRow {
public:
    static Ref<GCEquipListSelectorItem> create(Handler handler, equipListStyle style);
};

}  // namespace vaskor
