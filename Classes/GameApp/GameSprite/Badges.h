// Small marks that both list rows and screens show.
#pragma once

#include "Common.h"

#include <string>

namespace vaskor {

// "3级猛攻". A level outside 1 to 7 counts as 1, and an empty name stays empty.
std::string leaderSkillName(const std::string& name, int level);

// The badge of an area or a stage that is STAGE_OPEN, STAGE_CLEARED or STAGE_LOCKED; otherwise an empty
// sprite.
Ref<Sprite> stageBadge(int state);

}  // namespace vaskor
