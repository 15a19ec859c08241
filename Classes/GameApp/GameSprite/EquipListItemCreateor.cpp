/*
 * Builds three forms of equipment row on a common base. `equipContent` loads the picture pack and
 * lays down name, picture and grade, and each public builder then adds what its own screen shows.
 * The forms also differ in what holds the picture, a plain node or a button, and so the base takes
 * that step as a callable. Whether a piece is worn is read from its `state`, while the wearer's
 * name has to be searched for among the heroes.
 */
#include "EquipListItemCreateor.h"

#include <cmath>

#include "GLRes.h"
#include "GameData.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNameAt{105, 77};
constexpr Point kGradeAt{85, 105};
constexpr int kGradeZ = 10;
constexpr Point kPictureOffset{5, 5};
constexpr Point kPictureLift{0, 10.5};
constexpr float kPictureScale = 0.75f;
constexpr Point kFirstBonusAt{100, 23};
constexpr float kBonusGap = 15;
constexpr Point kWearerAt{518, 63};
constexpr Point kRequirementAt{520, 60};
constexpr Color kRequirementColor{255, 66, 0};
constexpr Point kPriceAt{160, 15};
constexpr Point kWornMarkAt{105, 23};

// Pairs a label with a pointer to a member of `EquipData`, so that `addBonuses` can read every
// figure in one loop. A new bonus needs just a new entry in the table.
struct Bonus {
    const char* name;
    int EquipData::*value;
};

// The order of the table is the order on the row, from left to right.
constexpr Bonus kBonuses[] = {
    {"生命", &EquipData::hp},      {"攻击", &EquipData::attack}, {"暴击", &EquipData::crit},
    {"回避", &EquipData::avoid},   {"命中", &EquipData::hit},    {"法防", &EquipData::magic_def},
    {"物防", &EquipData::phy_def},
};

/// Name, picture and grade. `hold` wraps the picture in a node that is placed like a point.
template <class Hold>
Ref<Sprite> equipContent(const EquipData& equipment, Hold hold) {
    GLRes::loadRes("res.equip.rzp");
    auto content = make<Sprite>();
    content->add(shadowLabel(EquipListItemCreateor::nameOf(equipment), 26, kItemNameColor, kMiddleLeft),
                 kNameAt);

    const auto item = picture(GameData::getEquipIconFilename(equipment.filesign));
    item->setScale(kPictureScale);
    item->setPosition(kPictureOffset);
    // The holder goes to half the picture's size, raised by the lift: a size of 100 by 100 gives
    // (50, 60.5).
    content->add(hold(item), item->bounds().size.centre() + kPictureLift);
    content->add(picture(fmt::format("{}j.png", equipment.level)),
                 {.at = kGradeAt, .z = kGradeZ, .anchor = kUpperRight});
    return content;
}

Ref<Node> inPlainHolder(const Ref<Sprite>& item) {
    auto holder = make<Node>();
    holder->add(item);
    return holder;
}

void addBonuses(Node& content, const EquipData& equipment) {
    Point at = kFirstBonusAt;
    for (const Bonus& bonus : kBonuses) {
        const int value = equipment.*bonus.value;
        // Skipped before the position moves on, so a missing bonus leaves no gap.
        if (value == 0) continue;
        const auto text =
            content.add(shadowLabel(fmt::format("{}+{}", bonus.name, value), 22, kWhite, kLowerLeft), at);
        // The next text starts after the real width of this one, cut to a whole coordinate: from
        // 100, a width of 70.6 and the gap of 15 make 185.6, and so 185.
        at.x = std::trunc(at.x + text->width() + kBonusGap);
    }
}

std::string wearerOf(const EquipData& equipment) {
    std::string name;
    for (const auto& hero : gameData.heroList) {
        // Compares the piece each hero wears in the slot of this type. The name stays empty when
        // no hero wears it.
        if (hero->worn(equipment.equip_type).id == equipment.id) name = hero->short_name;
    }
    return name;
}

}  // namespace

std::string EquipListItemCreateor::nameOf(const EquipData& equipment) {
    if (equipment.s_level < 1) return equipment.equip_name;
    return fmt::format("{}+{}", equipment.equip_name, equipment.s_level);
}

Ref<Sprite> EquipListItemCreateor::getTopSprite(const EquipData& equipment) {
    auto content = equipContent(equipment, inPlainHolder);
    addBonuses(*content, equipment);
    // The two texts share the right end of the row, so one takes the place of the other.
    if (equipment.state == EQUIP_STATE_WORN) {
        content->add(shadowLabel(wearerOf(equipment) + " 装备中", 22, kGreen, kLowerRight), kWearerAt);
    } else {
        const std::string requirement = fmt::format("需要等级:{}", equipment.levelToWear());
        content->add(shadowLabel(requirement, 22, kRequirementColor, kLowerRight), kRequirementAt);
    }
    return content;
}

Ref<Sprite> EquipListItemCreateor::getTopSpriteForSale(const EquipData& equipment, Handler onPicture) {
    // `equipContent` calls this exactly once, which is what allows the handler to be moved out of
    // the captured parameter; a second call would find it moved from.
    auto content = equipContent(equipment, [&](const Ref<Sprite>& item) {
        auto pictureButton = GLSprite::create(item, std::move(onPicture));
        pictureButton->setTag(equipment.id);
        return pictureButton;
    });
    content->add(bitmapLabel(std::to_string(equipment.sell_price)), {.at = kPriceAt, .anchor = kLowerLeft});
    return content;
}

Ref<Sprite> EquipListItemCreateor::getTopSpriteForCardDelatilView(const EquipData& equipment) {
    auto content = equipContent(equipment, inPlainHolder);
    if (equipment.state == EQUIP_STATE_WORN)
        content->add(shadowLabel("装备中", 22, kGreen, kLowerLeft), kWornMarkAt);
    return content;
}

}  // namespace vaskor
