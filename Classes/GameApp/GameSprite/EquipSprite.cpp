/*
 * Makes an equipment icon by giving the common frame, the equipment pack and the scaled picture to
 * the base's `init`, and then laying the grade badge on top.
 */
#include "EquipSprite.h"

#include "GameData.h"
#include "Pictures.h"

namespace vaskor {
namespace {

constexpr float kPictureScale = 0.75f;
constexpr Point kGradeAt{85, 95};

}  // namespace

Ref<EquipSprite> EquipSprite::create(const std::string& filesign, int grade, Handler handler, int gradeZ) {
    auto icon = make<EquipSprite>();
    const std::string pictureName = GameData::getEquipIconFilename(filesign);
    // When `init` fails the icon gets no badge, but it is still returned and is not null.
    if (icon->init("list_icon_frame_1.png", "res.equip.rzp", pictureName, kPictureScale,
                   std::move(handler))) {
        icon->add(picture(fmt::format("{}j.png", grade)),
                  {.at = kGradeAt, .z = gradeZ, .anchor = kUpperRight});
    }
    return icon;
}

Ref<EquipSprite> EquipSprite::create(const EquipData& equipment, Handler handler) {
    return create(equipment.filesign, equipment.level, std::move(handler));
}

}  // namespace vaskor
