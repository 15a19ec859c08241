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
    HubMenus::setbelowMenuEnabled = HubMenus::setbelowMenuVisible = HubMenus::setUpMenuEnabled = nullptr;
}

void setHubMenus(const HubMenuState& state) {
    if (state.bottomEnabled) HubMenus::setbelowMenuEnabled(*state.bottomEnabled);
    if (state.topEnabled) HubMenus::setUpMenuEnabled(*state.topEnabled);
    if (state.bottomVisible) HubMenus::setbelowMenuVisible(*state.bottomVisible);
}

void setHubMenusOn(bool on) {
    setHubMenus({.bottomVisible = on, .bottomEnabled = on, .topEnabled = on});
}

void hideHubBars() {
    setHubMenus({.bottomVisible = false, .topEnabled = false});
}

void showBottomBar() {
    setHubMenus({.bottomVisible = true, .bottomEnabled = true});
}

}  // namespace vaskor
