// Starts the game's one worker thread, the pack download.
#pragma once

#include "engine/Workers.h"

namespace vaskor {

class GLThreadUtils {
public:
    static GLThreadUtils& shareGLThreadUtils();

    /// 0 when `entry` runs on a new thread, -1 when none can be created. The engine stops and joins the
    /// thread at shutdown; `engine::http::stream` takes the token that `entry` is given.
    int start(engine::workers::Job entry) const;
};

}  // namespace vaskor
