// The full-screen celebration of a new level, with the old and the new limits. A tap closes it once its
// entrance is over; outside the tutorial it also closes by itself.
#pragma once

#include "GLModeLayer.h"
#include "HubLayers.h"

namespace vaskor {

// The hub's layer for these screens, between the dialogs and the message boxes.
inline LayerRef upgradeLayer;

class LevelUpScreen : public GLModeLayer {
public:
    // Does nothing while no hub runs.
    static void show();

private:
    Ref<MenuItem> addBackground();
    static void addDataPanel(Node& background);
    static void UpgradeViewFin();
    static void DelayShowremoveupgrade();
};

}  // namespace vaskor
