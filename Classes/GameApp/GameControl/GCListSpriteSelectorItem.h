// A bare row with a check box, tagged TAG_ROW_CHECK_BOX, for content of the owner's own.
#pragma once

#include "SelectorRow.h"

namespace vaskor {

class GCListSpriteSelectorItem : public SelectorRow {
public:
    static Ref<GCListSpriteSelectorItem> create(Handler handler);
};

}  // namespace vaskor
