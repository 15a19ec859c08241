/*
 * Builds the hero rows for the normal list and for the sale. Both come from `heroContent` and
 * differ in their third figure, `witchcraft` or `sell_price`, and in the height of the figures.
 * The normal row also carries a warning that starts out hidden.
 */
#include "HeroListItemCreateor.h"

#include "HeroData.h"
#include "IconSprite.h"
#include "RowContent.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNameAt{130, 57};
constexpr Point kWarningAt{400, 22};
constexpr float kLifeX = 146;
constexpr float kAttackX = 258;
constexpr float kThirdFigureX = 360;
constexpr float kFiguresY = 35;
constexpr float kSaleFiguresY = 38;

// Anchored at the left middle, so a longer number grows to the right and its first digit stays in
// place.
void addFigure(Node& content, int figure, Point at) {
    content.add(bitmapLabel(std::to_string(figure)), {.at = at, .anchor = kMiddleLeft, .scale = 0.85f});
}

Ref<Sprite> heroContent(const HeroData& hero, int thirdFigure, float figuresY, Handler onIcon,
                        const Rect& iconRect) {
    auto content = make<Sprite>();
    content->add(shadowLabel(hero.hero_name, 26, kWhite, kLowerLeft), kNameAt);
    addFigure(*content, hero.hp, {kLifeX, figuresY});
    addFigure(*content, hero.attack, {kAttackX, figuresY});
    addFigure(*content, thirdFigure, {kThirdFigureX, figuresY});

    // The handler is passed by value and moved on at each step, so it ends up with the icon.
    const auto icon = IconSprite::create(hero.filesign, hero.five_e, std::move(onIcon));
    icon->setIconRect(iconRect);
    addRowIcon(*content, icon, hero.id);
    addLevelDigits(*content, hero.level);
    return content;
}

}  // namespace

Ref<Sprite> HeroListItemCreateor::getTopSprite(const HeroData& hero, Handler onIcon, const Rect& iconRect) {
    auto content = heroContent(hero, hero.witchcraft, kFiguresY, std::move(onIcon), iconRect);
    // Made together with the row, so that showing it later takes a lookup by tag and no
    // rebuilding.
    content->add(shadowLabel("统率力不足", 24, kRed, kLowerLeft),
                 {.at = kWarningAt, .tag = TAG_ROW_LEADERSHIP_WARNING, .visible = false});
    return content;
}

Ref<Sprite> HeroListItemCreateor::getTopSpriteForSell(const HeroData& hero, Handler onIcon,
                                                      const Rect& iconRect) {
    return heroContent(hero, hero.sell_price, kSaleFiguresY, std::move(onIcon), iconRect);
}

}  // namespace vaskor
