// The way back from a detour to the sale or feeding screens, which a full bag has forced on the player.
#pragma once

namespace vaskor {

// What the way back does with the tabs of the hub's bottom bar when it returns to a battlefield stage list:
// the feeding and the equipment sale only show them, the hero sale also switches them on.
enum class StageListTabs { Shown, ShownAndOn };

// Adds the screen that sent the player here to the content layer: the dimension gates while
// `preViewIDForCheDimen` says so, else that of `viewId`, the caller's own return path. False, with nothing
// done, when no screen sent the player. The caller has left already.
bool returnFromDetour(int viewId, StageListTabs stageListTabs = StageListTabs::Shown);

}  // namespace vaskor
