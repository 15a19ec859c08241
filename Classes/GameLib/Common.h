// Brings the engine's vocabulary into the game's namespace.
#pragma once

#include "engine/Engine.h"

namespace vaskor {
using namespace engine;
}  // namespace vaskor
