/*
 * Makes a row from an empty decoration, which build skips, so the owner starts from the plain
 * frame.
 */
#include "GCListSpriteSelectorItem.h"

#include "Tags.h"

namespace vaskor {

Ref<GCListSpriteSelectorItem> GCListSpriteSelectorItem::create(Handler handler) {
    engine::log("{}, {}", __FILE_NAME__, __LINE__);
    auto row = make<GCListSpriteSelectorItem>();
    row->buildSelector({}, std::move(handler), kBoxAt, TAG_ROW_CHECK_BOX);
    return row;
}

}  // namespace vaskor
