// Precompiled for everything that stands on the engine.
#pragma once

#include "engine/Engine.h"
