/*
 * Builds an item row in two halves: `getTopSprite` makes the content with the texts and picture,
 * and `getBgSprite` puts the frame on the row button.
 */
#include "propertyListItemCreateor.h"

#include "GLListSprite.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNameAt{100, 80};
constexpr Point kDescriptionAt{100, 5};
constexpr Point kCountAt{420, 35};
// Shared by the picture and its frame, which sit on different nodes, so moving one moves both.
constexpr Point kPictureAt{3, 11};

}  // namespace

Ref<Sprite> propertyListItemCreateor::getTopSprite(const std::string& name, const std::string& description,
                                                   const std::string& filesign, std::optional<int> count) {
    auto content = describedContent(name, kNameAt, description, kDescriptionAt);
    // Tests whether a count was given, not its value, so a count of 0 is still shown.
    if (count) content->add(shadowLabel(fmt::format("数量:{}", *count), 26, kGreen, kLowerLeft), kCountAt);
    content->add(picture(filesign + ".png"), {.at = kPictureAt, .anchor = kLowerLeft});
    return content;
}

Ref<GLListSprite> propertyListItemCreateor::getBgSprite(Ref<GLListSprite> row) {
    row->add(picture("list_icon_frame_1.png"), {.at = kPictureAt, .anchor = kLowerLeft});
    return row;
}

}  // namespace vaskor
