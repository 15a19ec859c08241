// The short paths by real taps that the sweep replays. A step is a line:
//
//     press TEXT       waits up to 10 s for the text or picture to show, lets it settle, and taps it
//     press =TEXT      the same, for the whole name only
//     maybe TEXT       taps it if it shows within half a second, and goes on either way
//     tap X Y          drag X1 Y1 X2 Y2          type TEXT          wait SECONDS
//     enter            from the start-up scene to the home map, as a registered player does
//     stage            from the home map to the first battlefield stage, 断桥伏兵 of 青石古道
//     away HOURS       in the background for so long
//     tired            on the server: no stamina, no war will and no free arena fight left; before "enter"
//     guide            follows the tutorial's finger to its end
//     open SCREEN      opens a screen that no button leads to, as a link from outside would: bind-account
//
// What a journey needs of the player's state that taps cannot bring about is set by its `prepare`.
#pragma once

#include <span>
#include <string>

namespace sandbox {
class Server;
}

namespace sweep {

struct Journey {
    const char* name;
    const char* user;
    const char* steps;
    /// On the server, after its state has been reset for each replay; may be null.
    void (*prepare)(sandbox::Server& server, const std::string& user) = nullptr;
};

std::span<const Journey> journeys();
/// Null when there is no such journey.
const Journey* findJourney(const std::string& name);

}  // namespace sweep
