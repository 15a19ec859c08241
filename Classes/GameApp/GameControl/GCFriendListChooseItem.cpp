/*
 * Makes a friend row from playerDecoration at its default icon height, with the check box at the
 * shared kBoxAt.
 */
#include "GCFriendListChooseItem.h"

#include "Tags.h"

namespace vaskor {

Ref<GCFriendListChooseItem> GCFriendListChooseItem::create(const std::string& element, Handler handler) {
    engine::log("{}, {}", __FILE_NAME__, __LINE__);
    auto row = make<GCFriendListChooseItem>();
    row->buildSelector(playerDecoration(element), std::move(handler), kBoxAt, TAG_ROW_CHECK_BOX);
    return row;
}

}  // namespace vaskor
