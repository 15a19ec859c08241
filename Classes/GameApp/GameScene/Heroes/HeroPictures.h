// Small pictures that several hero screens share.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

// What a hero's icon stands on, in the colour of their element.
Ref<Sprite> elementFrame(const std::string& element);

// The pulsing invitation on an empty card place. It comes from the sheet of "res.team".
Ref<Sprite> chooseHeroPrompt();

}  // namespace vaskor
