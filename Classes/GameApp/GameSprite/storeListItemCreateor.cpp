/*
 * Builds a row's content from a title, a description, a price and a framed picture, all passed in
 * as finished strings.
 */
#include "storeListItemCreateor.h"

#include "GLRes.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTitleAt{155, 75};
constexpr Point kDescriptionAt{150, 5};
constexpr Point kPriceAt{430, 40};
constexpr Color kPriceColor{255, 228, 0};
constexpr Point kFrameAt{1, 11.5};

}  // namespace

Ref<Sprite> storeListItemCreateor::getTopSprite(const std::string& title, const std::string& description,
                                                const std::string& pictureName, const std::string& price) {
    auto content = describedContent(title, kTitleAt, description, kDescriptionAt);
    content->add(shadowLabel(price, 27, kPriceColor, kLowerLeft), kPriceAt);
    // The picture becomes a child of the frame, with its corner on the frame's own, so changing
    // `kFrameAt` moves both together.
    const auto frame = content->add(picture("银方框.png"), {.at = kFrameAt, .anchor = kLowerLeft});
    // An empty name skips the lookup and leaves a bare frame.
    if (!pictureName.empty()) frame->add(GLRes::getSprite(pictureName), {.anchor = kLowerLeft});
    return content;
}

}  // namespace vaskor
