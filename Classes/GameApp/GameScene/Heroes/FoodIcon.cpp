/*
 * Builds list icons for heroes out of a portrait, a level, a column of stars and a caption. The
 * veil is made along with the icon and hidden, so choosing a hero later needs just a change of
 * visibility.
 */
#include "FoodIcon.h"

#include "GameData.h"
#include "RowContent.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kLevelMarkAt{0, 70};
constexpr Point kLevelAt{30, 80};
constexpr Point kFirstStarAt{92, 88};
constexpr Point kStarStep{0, -12};
constexpr Point kCaptionAt{46, -15};
constexpr Point kTickAt{46, 46};
constexpr Point kCapMarkAt{44.5f, 18};
constexpr Color kVeilColor{0, 0, 0, 128};
constexpr int kVeilZ = 1;

}  // namespace

Ref<GLListSprite> foodIcon(const HeroData& hero, const std::string& caption, Handler handler) {
    auto icon = GLListSprite::create(GameData::getCardIconFilename(hero.filesign), std::move(handler));
    icon->add(picture("等级字符Lv.png"), {.at = kLevelMarkAt, .anchor = kLowerLeft});
    addLevelNumber(*icon, hero.level, kLevelAt);
    for (int star = 0; star < GameData::rarityStars(hero.uncommon); ++star) {
        // The stars run downwards: three of them stand at y 88, 76 and 64.
        icon->add(picture("小星星.png"), kFirstStarAt + kStarStep * star);
    }
    icon->add(shadowLabel(caption, 20), kCaptionAt);
    // Drawn above the other parts by its z. The tick is its child and so appears and vanishes with
    // it.
    const auto veil = icon->add(make<ColorLayer>(kVeilColor, icon->size()),
                                {.z = kVeilZ, .tag = TAG_PICK_VEIL, .visible = false});
    veil->add(picture("勾.png"), kTickAt);
    return icon;
}

void addCapMark(Node& icon) {
    icon.add(picture("等级上限小.png"), kCapMarkAt);
}

}  // namespace vaskor
