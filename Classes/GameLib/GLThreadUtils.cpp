/*
 * Moves a job into the engine's workers and turns success into 0, failure into -1.
 */
#include "GLThreadUtils.h"

#include <utility>

namespace vaskor {

GLThreadUtils& GLThreadUtils::shareGLThreadUtils() {
    static GLThreadUtils instance;
    return instance;
}

int GLThreadUtils::start(engine::workers::Job entry) const {
    return engine::workers::start(std::move(entry)) ? 0 : -1;
}

}  // namespace vaskor
