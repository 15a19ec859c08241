#include "GCFriendListChooseItem.h"

#include "Tags.h"

namespace vaskor {
namespace {

// At the usual place the box would lie under the end of "可领取体力".
constexpr Point kClearOfStaminaNote{16, 0};

}  // namespace

Ref<GCFriendListChooseItem> GCFriendListChooseItem::create(const std::string& element, Handler handler) {
    auto row = make<GCFriendListChooseItem>();
    row->buildSelector(playerDecoration(element), std::move(handler), kBoxAt + kClearOfStaminaNote,
                       TAG_ROW_CHECK_BOX);
    return row;
}

}  // namespace vaskor
