/*
 * Describes timed changes to nodes and plays them. An Action is a duration plus a starter; each
 * start on a node makes a fresh ActionRun that holds the progress, so one action can be played
 * repeatedly. advance() takes the seconds that have passed and returns nothing while the run goes
 * on, or the seconds it did not need once it has ended. Sequences pass that remainder to the next
 * step, so no time is lost between steps. The functions in `act` all come down to a tween, a
 * sequence or a spawn. Runs refer to their node without owning it, so the node must outlive them.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Schedule.h"
#include "engine/Node.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace engine {

// The starter sits behind a shared pointer, so copies of an action share it instead of copying its
// captures.
Action::Action(float duration, Starter starter)
    : duration_(duration), starter_(make<Starter>(std::move(starter))) {}

namespace {

using Update = std::function<void(float)>;
using Steps = Ref<const std::vector<Action>>;
constexpr int kEndless = -1;

// Calls its update with the fraction of the duration that has passed. An empty update just lets
// time pass.
class TweenRun : public ActionRun {
public:
    TweenRun(double duration, Update update) : duration_(duration), update_(std::move(update)) {}

    std::optional<double> advance(double seconds, const bool&) override {
        elapsed_ += seconds;
        const bool ended = elapsed_ + kTimeTolerance >= duration_;
        // The last call gets exactly 1, so the value lands on its goal however uneven the frames
        // were. A duration of 0 ends on the first advance and never reaches the division.
        if (update_) update_(ended ? 1.0f : static_cast<float>(elapsed_ / duration_));
        if (!ended) return std::nullopt;
        // The tolerance can end the run slightly early, when the difference is negative; the
        // remainder must not be.
        return std::max(0.0, elapsed_ - duration_);
    }

private:
    double duration_;
    double elapsed_ = 0;
    Update update_;
};

/// Plays its steps in order, for a number of rounds or without end.
class SequenceRun : public ActionRun {
public:
    SequenceRun(Node& node, Steps steps, int rounds)
        : node_(node), steps_(std::move(steps)), roundsLeft_(rounds) {}

    std::optional<double> advance(double seconds, const bool& stopped) override {
        while (roundsLeft_ != 0) {
            // True when this round begins in this call. Only then does an unchanged remainder
            // prove that the round takes no time, which would otherwise keep this loop going
            // forever.
            const bool wholeRound = next_ == 0 && !current_;
            const std::optional<double> left = finishRound(seconds, stopped);
            if (!left) return std::nullopt;
            // An endless round that takes no time is played once a frame.
            if (roundsLeft_ == kEndless && wholeRound && *left >= seconds) return std::nullopt;
            // An endless count stays at -1 and so never meets the loop's end. For two rounds of
            // 0.1 s advanced by 0.25 s, the remainders are 0.15 and then 0.05, which is returned.
            if (roundsLeft_ > 0) --roundsLeft_;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::optional<double> finishRound(double seconds, const bool& stopped) {
        for (; next_ < steps_->size(); ++next_) {
            // A step is started only when its turn comes, so it reads the node as the earlier
            // steps left it. A step that is still running is kept from the last call.
            if (!current_) current_ = (*steps_)[next_].start(node_);
            const std::optional<double> left = current_->advance(seconds, stopped);
            // `stopped` is a reference and is read again here because the step itself may have
            // caused the stop; no further step may start then.
            if (!left || stopped) return std::nullopt;
            current_.reset();
            seconds = *left;
        }
        next_ = 0;
        return seconds;
    }

    Node& node_;
    Steps steps_;
    int roundsLeft_;
    std::size_t next_ = 0;
    std::unique_ptr<ActionRun> current_;
};

// Plays its parts side by side. All are started at once, so each reads the node before any of them
// has changed it.
class SpawnRun : public ActionRun {
public:
    SpawnRun(Node& node, const std::vector<Action>& parts) {
        for (const Action& part : parts) runs_.push_back(part.start(node));
    }

    std::optional<double> advance(double seconds, const bool& stopped) override {
        double leftByLongest = seconds;
        for (auto& run : runs_) {
            const std::optional<double> left = run->advance(seconds, stopped);
            if (stopped) return std::nullopt;
            if (!left) continue;
            // The part that ends last has the least time left: parts of 0.1 s and 0.2 s advanced
            // by 0.25 s leave 0.15 and 0.05, and 0.05 is returned. Without parts, all the time is
            // handed back.
            leftByLongest = std::min(leftByLongest, *left);
            // Ended parts are only emptied here and erased after the loop, since erasing now would
            // upset the iteration.
            run.reset();
        }
        std::erase(runs_, nullptr);
        if (!runs_.empty()) return std::nullopt;
        return leftByLongest;
    }

private:
    std::vector<std::unique_ptr<ActionRun>> runs_;
};

Action inRounds(std::vector<Action> steps, int rounds) {
    float duration = 0;
    for (const Action& step : steps) duration += step.duration();
    // Infinity carries over into the duration of any sequence or spawn that contains an endless
    // action.
    duration =
        rounds == kEndless ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(rounds);
    const Steps shared = make<std::vector<Action>>(std::move(steps));
    return {duration,
            [shared, rounds](Node& node) { return std::make_unique<SequenceRun>(node, shared, rounds); }};
}

// A tween of length 0 updates exactly once, so `change` runs once per start and uses up no time.
Action instant(std::function<void(Node&)> change) {
    return act::tween(
        0, [change = std::move(change)](Node& node) { return [&node, change](float) { change(node); }; });
}

float mix(float from, float to, float fraction) {
    return std::lerp(from, to, fraction);
}
Point mix(Point from, Point to, float fraction) {
    return {mix(from.x, to.x, fraction), mix(from.y, to.y, fraction)};
}

/// A value of a node that an action can change gradually.
template <class Value>
struct Property {
    Value (*get)(Node&);
    void (*set)(Node&, Value);
};

constexpr Property<Point> kPosition{[](Node& node) { return node.position(); },
                                    [](Node& node, Point at) { node.setPosition(at); }};
constexpr Property<Point> kScale{[](Node& node) {
                                     return Point{node.scaleX(), node.scaleY()};
                                 },
                                 [](Node& node, Point scale) { node.setScale(scale.x, scale.y); }};
constexpr Property<float> kRotation{[](Node& node) { return node.rotation(); },
                                    [](Node& node, float degrees) { node.setRotation(degrees); }};
// Opacity is a whole number on the node, so fractions are cut off: halfway through a fade from 0
// to 255 it is 127.
constexpr Property<float> kOpacity{
    [](Node& node) { return static_cast<float>(node.opacity()); },
    [](Node& node, float opacity) { node.setOpacity(static_cast<int>(opacity)); }};
// On a node that is not a progress bar this reads 0 and sets nothing, but the action still takes
// its time.
constexpr Property<float> kPercent{[](Node& node) {
                                       const auto* bar = dynamic_cast<ProgressBar*>(&node);
                                       return bar ? bar->percent() : 0.0f;
                                   },
                                   [](Node& node, float percent) {
                                       if (auto* bar = dynamic_cast<ProgressBar*>(&node))
                                           bar->setPercent(percent);
                                   }};

/// Takes the property from its value at the start to `goal(that value)`.
template <class Value, class Goal>
Action change(float seconds, Property<Value> property, Goal goal) {
    return act::tween(seconds, [property, goal](Node& node) {
        // Read when the action starts, not when it is built. A moveBy of 10 repeated twice from x
        // = 0 therefore goes to 10 and then to 20.
        const Value from = property.get(node);
        const Value to = goal(from);
        return [&node, property, from, to](float fraction) { property.set(node, mix(from, to, fraction)); };
    });
}

template <class Value>
Action changeTo(float seconds, Property<Value> property, Value to) {
    return change(seconds, property, [to](Value) { return to; });
}

// Ignores the node's present value, so fadeOut on a half transparent node first jumps to nearly
// opaque.
Action changeBetween(float seconds, Property<float> property, float from, float to) {
    return act::tween(seconds, [=](Node& node) {
        return [=, &node](float fraction) { property.set(node, mix(from, to, fraction)); };
    });
}

}  // namespace

namespace act {

Action tween(float seconds, std::function<Update(Node&)> begin) {
    // Negative durations count as 0, and so does NaN, thanks to the order of the arguments.
    seconds = std::max(0.0f, seconds);
    return {seconds, [seconds, begin = std::move(begin)](Node& node) {
                return std::make_unique<TweenRun>(seconds, begin(node));
            }};
}

Action moveTo(float seconds, Point to) {
    return changeTo(seconds, kPosition, to);
}

Action moveBy(float seconds, Point offset) {
    return change(seconds, kPosition, [offset](Point from) { return from + offset; });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
Action scaleTo(float seconds, float scaleX, float scaleY) {
    return changeTo(seconds, kScale, Point{scaleX, scaleY});
}
Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, kScale, [=](Point from) { return Point{from.x * factorX, from.y * factorY}; });
}

Action rotateTo(float seconds, float degrees) {
    return changeTo(seconds, kRotation, degrees);
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, kRotation, [degrees](float from) { return from + degrees; });
}

Action fadeIn(float seconds) {
    return changeBetween(seconds, kOpacity, 0, 255);
}
Action fadeOut(float seconds) {
    return changeBetween(seconds, kOpacity, 255, 0);
}
Action fadeTo(float seconds, int opacity) {
    return changeTo(seconds, kOpacity, static_cast<float>(opacity));
}
Action progressTo(float seconds, float percent) {
    return changeTo(seconds, kPercent, percent);
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
    return changeBetween(seconds, kPercent, fromPercent, toPercent);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}
Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}
Action place(Point at) {
    return moveTo(0, at);
}
Action remove() {
    return instant([](Node& node) { node.removeFromParent(); });
}
Action delay(float seconds) {
    return tween(seconds, [](Node&) { return nullptr; });
}
Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action sequence(std::vector<Action> steps) {
    return inRounds(std::move(steps), 1);
}
Action repeat(Action action, int times) {
    // The clamp also keeps a count of -1 from being taken for kEndless.
    return inRounds({std::move(action)}, std::max(0, times));
}
Action forever(Action action) {
    return inRounds({std::move(action)}, kEndless);
}

Action spawn(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return {duration,
            [parts = std::move(parts)](Node& node) { return std::make_unique<SpawnRun>(node, parts); }};
}

Action animate(std::vector<Ref<const Frame>> frames, float secondsPerFrame, int loops) {
    std::vector<Action> steps;
    for (auto& frame : frames) {
        steps.push_back(instant([frame = std::move(frame)](Node& node) {
            // A null frame, or a node that is not a sprite, leaves the picture alone, but the
            // delay that follows still runs.
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && frame) sprite->setFrame(frame);
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    // Negative loops play nothing rather than endlessly. Four frames of 0.1 s in 2 loops last 0.8
    // s, and the last frame stays on show.
    const int rounds = steps.empty() ? 0 : std::max(0, loops);
    return inRounds(std::move(steps), rounds);
}

}  // namespace act
}  // namespace engine
