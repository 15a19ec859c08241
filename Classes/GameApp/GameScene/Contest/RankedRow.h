// What the rows of the arena and of a gate's ranking have in common.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

// The start of the companion of a GCHeroPvpItem: the player's name, their hero's icon with the player's
// level, and the medal of the first three ranks.
Ref<Sprite> rankedRowContent(const std::string& name, const std::string& filesign, int level, int rank,
                             Point nameAt = {130, 78});

}  // namespace vaskor
