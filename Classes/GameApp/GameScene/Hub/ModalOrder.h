// Of several modal layers the last to enter the scene takes the touches, even when it lies under another.
#pragma once

#include "Common.h"
#include "TouchPriorities.h"

namespace vaskor {

// Lets the modal layer count as the last to have entered.
inline void takeTouchesFirst(Node& modal) {
    modal.stopListeningForTouches();
    modal.listenForTouches(TOUCH_PRIORITY_MODAL, Swallow::Yes);
}

}  // namespace vaskor
