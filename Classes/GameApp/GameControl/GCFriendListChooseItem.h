// A friend row with a check box, which is tagged TAG_ROW_CHECK_BOX.
#pragma once

#include "SelectorRow.h"

namespace vaskor {

class GCFriendListChooseItem : public SelectorRow {
public:
    /// `element` is that of the friend's leader.
    static Ref<GCFriendListChooseItem> create(const std::string& element, Handler handler);
};

}  // namespace vaskor
