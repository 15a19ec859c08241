/*
 * Builds the part that ranking rows share on a sprite without a parent, which the caller then
 * completes.
 */
#include "RankedRow.h"

#include <fmt/core.h>

#include "GLRes.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kIconAt{66, 68};
constexpr Point kMedalAt{17, 79};
constexpr int kLastMedalRank = 3;

}  // namespace

Ref<Sprite> rankedRowContent(const std::string& name, const std::string& filesign, int level, int rank,
                             Point nameAt) {
    auto content = make<Sprite>();
    content->add(shadowLabel(name, 24, kWhite, kLowerLeft), nameAt);
    GLRes::loadRes("res.icon.rzp");
    // The level hangs on the icon, so without an icon it is left out too.
    if (const auto icon = content->add(GLRes::getSprite(GameData::getCardIconFilename(filesign)), kIconAt)) {
        icon->add(levelFontLabel(level),
                  {.at = Point{icon->width(), 5}, .anchor = kMiddleRight, .scale = 0.7f});
    }
    // A rank of 0 or below gets no medal, nor does one from 4 on.
    if (rank >= 1 && rank <= kLastMedalRank) content->add(picture(fmt::format("第{}名.png", rank)), kMedalAt);
    return content;
}

}  // namespace vaskor
