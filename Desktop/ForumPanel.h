// Stands in for the platform's forum, which a phone shows as a page of its own over the game: it shows the
// forum's address, a click opens that in the browser, and its button leads back to the game.
#pragma once

#include "Panel.h"

namespace desktop {

class ForumPanel : public Panel {
public:
    /// `back` is to dismiss the panel.
    ForumPanel(const std::string& url, Opener open, std::function<void()> back);
};

}  // namespace desktop
