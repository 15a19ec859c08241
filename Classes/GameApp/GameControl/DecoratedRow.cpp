/*
 * Dresses a row as up to three separate pictures of itself and hands them to init. The static
 * functions draw nothing: each returns a closure holding its own copies of what it needs, and
 * build runs that closure once per look with the tint for it. heroDecoration wraps the closure of
 * playerDecoration, so a hero row is a plate row with stats, badge and stars added.
 */
#include "DecoratedRow.h"

#include "GameData.h"
#include "GameKit.h"
#include "Pictures.h"
#include "Vocabulary.h"

namespace vaskor {
namespace {

constexpr Point kIconFrameAt{0, 11.5};
constexpr Point kNamePlateAt{210, 75};
constexpr Point kLifeAt{126, 35};
constexpr Point kAttackAt{240, 35};
constexpr Point kThirdStatAt{342, 35};
constexpr Point kTypeBadgeAt{112, 75};
constexpr int kTypeBadgeZ = 99;
constexpr Point kFirstStarAt{342, 75};
constexpr Point kStarStep{28, 0};
constexpr Point kEquipPlateAt{210, 78};
constexpr Point kEquipCoinAt{130, 35};

// The tint is joined straight to the name, so "装备长框" with tint 2 asks for "装备长框2.png".
Ref<Sprite> tinted(std::string_view name, int tint) {
    return picture(fmt::format("{}{}.png", name, tint));
}

}  // namespace

DecoratedRow::Decoration DecoratedRow::heroDecoration(const std::string& type, const std::string& rarity,
                                                      const std::string& element, HeroListStyle style) {
    const int stars = GameData::rarityStars(rarity);
    // Everything is captured by value because the closure can outlive the referenced arguments.
    // The stars are counted once, outside it, rather than for each look.
    return [=, addPlate = playerDecoration(element)](Node& look, int tint) {
        addPlate(look, tint);
        look.add(tinted("英雄状态-生命值", tint), kLifeAt);
        look.add(tinted("英雄状态-攻击力", tint), kAttackAt);
        look.add(tinted(style == HERO_LIST_STYLE_PRICE ? "英雄状态-铜钱" : "英雄状态-魔力", tint),
                 kThirdStatAt);
        look.add(GameKit::attributeSprite(type), kTypeBadgeAt, kTypeBadgeZ);
        // The stars run to the right, 28 apart: three of them stand at x 342, 370 and 398, all at
        // y 75. With a count of 0 none is added.
        for (int i = 0; i < stars; ++i)
            look.add(picture("星星.png"), kFirstStarAt + kStarStep * static_cast<float>(i));
    };
}

DecoratedRow::Decoration DecoratedRow::equipDecoration(equipListStyle style) {
    return [style](Node& look, int tint) {
        look.add(picture("装备圆角底框.png"), {.at = kIconFrameAt, .anchor = kLowerLeft});
        look.add(tinted("装备长框", tint), kEquipPlateAt);
        if (style == EQUIP_LIST_STYLE_PRICE) look.add(tinted("英雄状态-铜钱", tint), kEquipCoinAt);
    };
}

DecoratedRow::Decoration DecoratedRow::playerDecoration(const std::string& element, float iconY) {
    return [iconFrame = fmt::format("列表_{}.png", element), iconY](Node& look, int tint) {
        look.add(picture(iconFrame), {.at = Point{kIconFrameAt.x, iconY}, .anchor = kLowerLeft});
        look.add(tinted("英雄长框", tint), kNamePlateAt);
    };
}

void DecoratedRow::build(const Decoration& decorate, Handler handler) {
    const auto look = [&](std::string_view frameName, int tint) {
        auto made = picture(frameName);
        if (decorate) decorate(*made, tint);
        return made;
    };
    init(look(kDimmableListRow.normal, 1), look(kDimmableListRow.pressed, 2),
         look(kDimmableListRow.disabled, 3), std::move(handler));
}

void DecoratedRow::buildStill(const Decoration& decorate) {
    const auto look = picture(kListRow.normal);
    // decorate must hold a function here, since calling an empty std::function throws
    // std::bad_function_call.
    decorate(*look, 1);
    init(look, nullptr, nullptr, {});
}

}  // namespace vaskor
