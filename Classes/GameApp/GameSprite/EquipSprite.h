// The equipment icon: the item's picture in the common frame, with its grade badge. A touch that began on it
// is a tap however far it was dragged; see TapIcon.h for the rest.
#pragma once

#include <string>

#include "TapIcon.h"

namespace vaskor {

struct EquipData;

class EquipSprite : public TapIcon {
public:
    EquipSprite() : TapIcon(std::nullopt) {}

    /// The grade badge lies over the picture, at `gradeZ`.
    static Ref<EquipSprite> create(const std::string& filesign, int grade, Handler handler = {},
                                   int gradeZ = 0);
    static Ref<EquipSprite> create(const EquipData& equipment, Handler handler = {});
};

}  // namespace vaskor
