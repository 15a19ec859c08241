// Precompiled for everything that stands on the engine.
#pragma once

#include "Base.h"
#include "engine/Engine.h"
