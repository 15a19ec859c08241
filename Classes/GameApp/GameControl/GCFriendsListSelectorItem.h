// The row of a friend or an ally. Despite its name it has no check box.
#pragma once

#include "DecoratedRow.h"

namespace vaskor {

class GCFriendsListSelectorItem : public DecoratedRow {
public:
    /// `element` is that of the hero shown. Without a handler the row does not light up under a finger.
    static Ref<GCFriendsListSelectorItem> create(const std::string& element, Handler handler = {});
};

}  // namespace vaskor
