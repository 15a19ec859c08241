// Precompiled for the tests of the game.
#pragma once

#include "Game.h"
#include "Test.h"
