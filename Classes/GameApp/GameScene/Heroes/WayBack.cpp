#include "WayBack.h"

#include "GlobalView.h"
#include "HubLayers.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

// Exploration, arena and activity stages; null for any other view id.
Ref<GlobalView> contestScreen(int viewId) {
    switch (viewId) {
        case VIEW_EXPLORE:
        case VIEW_ARENA: return Routes::create(viewId);
        case VIEW_ACTIVITY_LIST: return Routes::create(VIEW_ACTIVITY_STAGES);
        default: return nullptr;
    }
}

}  // namespace

bool returnFromDetour(int viewId, StageListTabs stageListTabs) {
    if (preViewIDForCheDimen == 1) {
        if (const auto gates = Routes::create(VIEW_GATE_LIST)) viewLayer.add(gates);
        // The bottom bar shown and the header's button on, as the gate and stage lists want them.
        setbelowMenuVisible(true);
        setUpMenuEnabled(true);
        return true;
    }
    if (viewId == VIEW_BATTLEFIELD_STAGES) {
        // Through the area list, as a tap on its row would, so that the tutorial shows its step again.
        Routes::reopenBattlefieldStages();
        setbelowMenuVisible(true);
        setUpMenuEnabled(true);
        if (stageListTabs == StageListTabs::ShownAndOn) setbelowMenuEnabled(true);
        return true;
    }
    const auto screen = contestScreen(viewId);
    if (!screen) return false;
    // Switched on before the screen enters: the feeding screen switches the header's button off and the sales
    // hide the bottom bar, these screens bring neither back, and the exploration hides the bar again.
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    viewLayer.add(screen);
    return true;
}

}  // namespace vaskor
