// Actions change a node over time: `node->run(act::sequence({act::delay(1), act::fadeOut(0.5f),
// act::remove()}))`. An `Action` only describes the change, so one value can be run many times and on many
// nodes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Callback.h"
#include "engine/Geometry.h"

namespace engine {

class Node;
struct Frame;

/// One performance of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Plays `seconds` more and gives the time left over once the action has ended. `stopped` turns true
    /// when a call made on the way stops the action; later steps must then not run.
    virtual std::optional<double> advance(double seconds, const bool& stopped) = 0;
};

class Action {
public:
    using Starter = std::function<std::unique_ptr<ActionRun>(Node&)>;

    Action(float duration, Starter starter);

    /// In seconds; infinite for an action that never ends.
    float duration() const { return duration_; }
    std::unique_ptr<ActionRun> start(Node& node) const { return (*starter_)(node); }

private:
    float duration_;
    std::shared_ptr<const Starter> starter_;
};

/// All times are in seconds. A step reads the node's starting value when its turn comes.
namespace act {

Action moveTo(float seconds, Point to);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Degrees, clockwise. Neither takes a short cut: 720 degrees are two turns.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Always from transparent to opaque, whatever the opacity was.
Action fadeIn(float seconds);
/// Always from opaque to transparent, whatever the opacity was.
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action show();
Action hide();
Action place(Point at);
/// Removes the node from its parent, which also ends the action.
Action remove();
Action delay(float seconds);

/// A lambda may capture the node that runs the action and its ancestors; for other targets use the second
/// form.
Action call(std::function<void()> function);
template <class Target, class Function>
Action call(const Target& target, Function function) {
    return call(Callback<>(target, std::move(function)));
}

/// One after the other; time left over from a step is spent on the next.
Action sequence(std::vector<Action> steps);
/// Side by side, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

/// Shows the frames in turn on a sprite; the last one stays. On another node it only waits.
Action animate(std::vector<Ref<const Frame>> frames, float secondsPerFrame, int loops = 1);
/// For a progress bar, in per cent. On another node they only wait.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);

/// The building block of the timed actions: `begin` runs when the step's turn comes and gives the function
/// that is then called with the elapsed fraction, the last time with exactly 1.
Action tween(float seconds, std::function<std::function<void(float)>(Node&)> begin);

}  // namespace act
}  // namespace engine
