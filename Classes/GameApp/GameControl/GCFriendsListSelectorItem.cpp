#include "GCFriendsListSelectorItem.h"

namespace vaskor {
namespace {

constexpr float kIconY = 11;

}  // namespace

Ref<GCFriendsListSelectorItem> GCFriendsListSelectorItem::create(const std::string& element,
                                                                 Handler handler) {
    engine::log("{}, {}", __FILE_NAME__, __LINE__);
    auto row = make<GCFriendsListSelectorItem>();
    // Each look of the row is built apart, and each names its pictures.
    const Decoration decoration = [element, plate = playerDecoration(element, kIconY)](Node& look, int tint) {
        engine::log("列表_{}.png", element);
        engine::log("英雄长框{}.png", tint);
        plate(look, tint);
    };
    if (handler) {
        row->build(decoration, std::move(handler));
    } else {
        row->buildStill(decoration);
    }
    return row;
}

}  // namespace vaskor
