/*
 * Builds the timed actions of the show, with waits that differ from node to node.
 */
#include "Flight.h"

#include "engine/Random.h"

namespace vaskor {
namespace {

float RandomDelay() {
    return static_cast<float>(randomInt(30, 79)) / 100;
}

}  // namespace

void flyAway(Node& node, Point lift, const Action& travel) {
    node.run(act::sequence({
        act::spawn({act::moveBy(0.1f, lift), act::scaleTo(0.1f, 1.2f)}),
        act::delay(RandomDelay() + 0.15f),
        act::spawn({travel, act::fadeOut(kFlightSeconds)}),
        act::remove(),
    }));
}

Action swellAfterFlights() {
    // The longest flight takes 0.1 + 0.94 + 0.1 = 1.14 seconds, well within this wait.
    return act::sequence({act::delay(1.8f), act::scaleTo(0.1f, 1.5f), act::scaleTo(0.1f, 1)});
}

}  // namespace vaskor
