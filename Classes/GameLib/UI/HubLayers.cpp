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

void setHubMenusOn(bool on) {
    HubMenus::setbelowMenuEnabled(on);
    HubMenus::setUpMenuEnabled(on);
    HubMenus::setbelowMenuVisible(on);
}

void hideHubBars() {
    HubMenus::setbelowMenuVisible(false);
    HubMenus::setUpMenuEnabled(false);
}

void showBottomBar() {
    HubMenus::setbelowMenuEnabled(true);
    HubMenus::setbelowMenuVisible(true);
}

}  // namespace vaskor
