/*
 * Passes the three menu switches on to the callbacks in hubSwitches, and empties layer references
 * and switches together in one function, which kReset also hands to the shutdown code.
 */
#include "HubLayers.h"

#include "Shutdown.h"

namespace vaskor {
namespace {

const ResetAtShutdown kReset{resetHubLayers};

}  // namespace

void resetHubLayers() {
    for (LayerRef* layer :
         {&_MainFrameView, &viewLayer, &msglayer, &MessageBoxLayer, &MessageBoxLayerForShow}) {
        layer->reset();
    }
    hubSwitches = {};
}

void setbelowMenuVisible(bool visible) {
    hubSwitches.belowMenuVisible(visible);
}

void setbelowMenuEnabled(bool enabled) {
    hubSwitches.belowMenuEnabled(enabled);
}

void setUpMenuEnabled(bool enabled) {
    hubSwitches.upMenuEnabled(enabled);
}

}  // namespace vaskor
