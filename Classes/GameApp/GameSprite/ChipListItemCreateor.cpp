/*
 * Builds the row of a fragment stack on a bare sprite: the name with its counts, a line for
 * universal fragments when there are some, and the icon, which `addRowIcon` puts in a tagged
 * holder.
 */
#include "ChipListItemCreateor.h"

#include "ChipItem.h"
#include "IconSprite.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNameAt{100, 74};
constexpr Point kUniversalAt{100, 22};
constexpr float kIconY = 12;

}  // namespace

Ref<Sprite> ChipListItemCreateor::getTopSprite(const ChipItem& chip, int universal, Handler onIcon) {
    auto content = make<Sprite>();
    // A chip named X with a `count` of 3 and a `num` of 10 reads "X  (3/10)".
    const std::string title = fmt::format("{}  ({}/{})", chip.chip_name, chip.count, chip.num);
    content->add(shadowLabel(title, 27, kWhite, kMiddleLeft), kNameAt);
    if (universal != 0) {
        content->add(shadowLabel(fmt::format("可使用万能碎片：{}", universal), 24, kWhite, kLowerLeft),
                     kUniversalAt);
    }
    addRowIcon(*content, IconSprite::createChip(chip.filesign, chip.five_e, std::move(onIcon)), chip.id,
               kIconY);
    return content;
}

}  // namespace vaskor
