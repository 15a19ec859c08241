// Turns SDL's mouse and keyboard events into the director's touches and the focused edit box's typing.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Geometry.h"

namespace engine {

class Input {
public:
    /// `toWindow` maps the design space to the coordinates in which the window reports the mouse.
    void handle(const SDL_Event& event, const Transform& toWindow);
    /// Reports the motion gathered since the last call as one move. Lists take a move for a frame's worth of
    /// travel, as on a phone, whereas a mouse may report a thousand times a second, a pixel at a time.
    void reportMotion();
    /// Keeps the input method on, and next to the box, exactly while an edit box has the focus.
    static void followFocus(const Transform& toWindow);
    void cancelTouch();

private:
    void press(Point location);
    void release(Point location, Uint32 time);
    static void handleKey(const SDL_Keysym& key);

    bool touching_ = false;
    std::optional<Point> unreportedMotion_;
    /// In SDL's milliseconds; nothing while this touch has not moved.
    std::optional<Uint32> lastMotionTime_;
};

}  // namespace engine
