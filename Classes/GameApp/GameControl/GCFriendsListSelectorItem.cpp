#include "GCFriendsListSelectorItem.h"

namespace vaskor {
namespace {

constexpr float kIconY = 11;

}  // namespace

Ref<GCFriendsListSelectorItem> GCFriendsListSelectorItem::create(const std::string& element,
                                                                 Handler handler) {
    auto row = make<GCFriendsListSelectorItem>();
    const Decoration decoration = playerDecoration(element, kIconY);
    if (handler) {
        row->build(decoration, std::move(handler));
    } else {
        row->buildStill(decoration);
    }
    return row;
}

}  // namespace vaskor
