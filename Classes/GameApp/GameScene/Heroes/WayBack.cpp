#include "WayBack.h"

#include "GameData.h"
#include "GlobalView.h"
#include "HubLayers.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

Ref<GlobalView> currentBattlefieldStages() {
    const auto area = findById(gameData.dupList, gameData.fbMainId);
    return area ? Routes::createBattlefieldStages(area->name) : Routes::create(VIEW_BATTLEFIELD);
}

Ref<GlobalView> senderScreen(int viewId) {
    if (preViewIDForCheDimen == 1) return Routes::create(VIEW_GATE_LIST);
    switch (viewId) {
        case VIEW_EXPLORE:
        case VIEW_ARENA: return Routes::create(viewId);
        case VIEW_BATTLEFIELD_STAGES: return currentBattlefieldStages();
        case VIEW_ACTIVITY_LIST: return Routes::create(VIEW_ACTIVITY_STAGES);
        default: return nullptr;
    }
}

}  // namespace

bool returnFromDetour(int viewId) {
    const auto screen = senderScreen(viewId);
    if (!screen) return false;
    // Before the screen enters, since the exploration hides the bottom bar again.
    setHubMenusOn(true);
    viewLayer.add(screen);
    return true;
}

}  // namespace vaskor
