// The size and the centre of the window in design units.
#pragma once

#include "Common.h"

namespace vaskor {

struct GLUI {
    static constexpr Size getWinSize() { return kDesignSize; }
    static constexpr Point getCenter() { return kScreenCentre; }
};

}  // namespace vaskor
