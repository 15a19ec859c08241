#include "WayBack.h"

#include "GlobalView.h"
#include "HubLayers.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

Ref<GlobalView> senderScreen(int viewId) {
    if (preViewIDForCheDimen == 1) return Routes::create(VIEW_GATE_LIST);
    switch (viewId) {
        case VIEW_EXPLORE:
        case VIEW_ARENA: return Routes::create(viewId);
        case VIEW_ACTIVITY_LIST: return Routes::create(VIEW_ACTIVITY_STAGES);
        default: return nullptr;
    }
}

}  // namespace

// The hub's menus are switched on before the screen enters, since the exploration hides the bottom bar again.
bool returnFromDetour(int viewId) {
    if (preViewIDForCheDimen != 1 && viewId == VIEW_BATTLEFIELD_STAGES) {
        setHubMenusOn(true);
        // Through the area list, as a tap on its row would, so that the tutorial shows its step again.
        Routes::reopenBattlefieldStages();
        return true;
    }
    const auto screen = senderScreen(viewId);
    if (!screen) return false;
    setHubMenusOn(true);
    viewLayer.add(screen);
    return true;
}

}  // namespace vaskor
