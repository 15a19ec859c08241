// The speech bubbles of the exploration screen. Each pops up, stays a moment and removes itself.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

enum class TalkSide { Hero, Opponent };

// Above one of the two cards on the road.
void ShowBossTalk(Node& screen, const std::string& text, TalkSide side = TalkSide::Hero, float delay = 0);

// A random waiting line above one of the first `iconCount` team icons.
void showIdleTalk(Node& screen, int iconCount);

}  // namespace vaskor
