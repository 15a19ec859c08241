// Precompiled for the tests of the engine and the sandbox.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base.h"
