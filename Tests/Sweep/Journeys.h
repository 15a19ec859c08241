// The short paths by real taps that the sweep replays. A step is a line:
//
//     press TEXT       waits up to 10 s for the text or picture to show, lets it settle, and taps it
//     press =TEXT      the same, for the whole name only
//     maybe TEXT       taps it if it shows within half a second, and goes on either way
//     tap X Y          drag X1 Y1 X2 Y2          type TEXT          wait SECONDS
//     enter            from the start-up scene to the home map, as a registered player does
//     away HOURS       in the background for so long
//     tired            on the server: no stamina, no war will and no free arena fight left; before "enter"
//     guide            follows the tutorial's finger to its end
#pragma once

#include <span>
#include <string>

namespace sweep {

struct Journey {
    const char* name;
    const char* user;
    const char* steps;
};

std::span<const Journey> journeys();
/// Null when there is no such journey.
const Journey* findJourney(const std::string& name);

}  // namespace sweep
