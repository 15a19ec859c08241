// The running actions and timers of one node. Any of them may add or stop others, or itself, while it runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"

namespace engine {

/// Sums of 1/60 s never hit a duration exactly; this close counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

class Schedule {
public:
    void addAction(Action action);
    void stopActions();
    bool hasActions() const { return !actions_.empty(); }
    void advanceActions(Node& node, double seconds);
    /// Plays the opening instant steps of the actions that have not had a turn yet.
    void beginNewActions(Node& node);

    void setTimer(std::string_view key, float interval, bool repeats, std::function<void()> function);
    void cancelTimer(std::string_view key);
    void cancelTimers();
    bool hasTimer(std::string_view key) const;
    void advanceTimers(const Node& node, double seconds);

    bool idle() const { return actions_.empty() && timers_.empty(); }

    /// Whether the director has the node in its list of busy nodes.
    bool enlisted = false;

private:
    struct Performance {
        Action action;
        std::unique_ptr<ActionRun> run{};
        bool stopped = false;
    };
    struct Timer {
        std::string key;
        double interval = 0;
        double elapsed = 0;
        bool repeats = true;
        bool cancelled = false;
        std::function<void()> function;
    };

    void advance(const Ref<Performance>& performance, Node& node, double seconds);
    Ref<Timer> findTimer(std::string_view key) const;

    std::vector<Ref<Performance>> actions_;
    std::vector<Ref<Timer>> timers_;
};

}  // namespace engine
