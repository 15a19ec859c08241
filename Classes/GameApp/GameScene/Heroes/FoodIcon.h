// A hero in the feeding screen's list: portrait, level, stars and a caption beneath.
#pragma once

#include <string>

#include "GLListSprite.h"

namespace vaskor {

// It carries a hidden veil with a tick, tagged TAG_PICK_VEIL.
Ref<GLListSprite> foodIcon(const HeroData& hero, const std::string& caption, Handler handler);

// Marks an icon as that of a food which can raise the target's level cap.
void addCapMark(Node& icon);

}  // namespace vaskor
