// The way back from a detour to the sale or feeding screens, which a full bag has forced on the player.
#pragma once

namespace vaskor {

// Adds the screen that sent the player here to the content layer: the dimension gates while
// `preViewIDForCheDimen` says so, else that of `viewId`, the caller's own return path. False, with nothing
// done, when no screen sent the player.
bool returnFromDetour(int viewId);

}  // namespace vaskor
