// Turns SDL's mouse and keyboard events into the director's touches and the focused edit box's typing.
#pragma once

#include <SDL.h>

#include "engine/Geometry.h"

namespace engine {

class Input {
public:
    /// `toWindow` maps the design space to the coordinates in which the window reports the mouse.
    void handle(const SDL_Event& event, const Transform& toWindow);
    /// Keeps the input method on, and next to the box, exactly while an edit box has the focus.
    static void followFocus(const Transform& toWindow);
    void cancelTouch();

private:
    void press(Point location);
    static void handleKey(const SDL_Keysym& key);

    bool touching_ = false;
};

}  // namespace engine
