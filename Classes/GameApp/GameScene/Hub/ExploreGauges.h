// The stamina gauge of the exploration screen, which the hub keeps up to date along with its own. That screen
// fills it in; `exploreGauges = {}` lets go of it.
#pragma once

#include "Common.h"

namespace vaskor {

class GLBMFont;

struct ExploreGauges {
    // Shows the player record in those that are there.
    void refresh() const;

    WeakRef<ProgressBar> phypro;
    WeakRef<GLBMFont> phylabel;
    WeakRef<BitmapLabel> phylimitlabel;
};

inline ExploreGauges exploreGauges;

}  // namespace vaskor
