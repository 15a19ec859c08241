// Replays a journey once as it is, then once for each command that it sent, with a fault on every answer to
// that command. After each replay the way home is taken by real taps, with the same checks as the monkey's.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Faults.h"
#include "Journeys.h"
#include "Monkey.h"
#include "Server/World.h"

namespace sweep {

class Sweep : public monkey::Monkey {
public:
    /// `options.user` is the journey's user.
    explicit Sweep(const desktop::Options& options);

    /// Learns which commands the journey sends, then replays it with the fault on each of them, or only on
    /// those in `only` when it is not empty. Without a fault it only learns. Throws `std::runtime_error` at
    /// the first finding.
    void run(const Journey& journey, std::optional<faults::Fault> fault, const std::set<std::string>& only);

    /// Those that the journey sent without faults.
    const std::set<std::string>& commands() const { return commands_; }
    /// The replays done, the one that is under way last.
    const std::vector<std::string>& replays() const { return replays_; }

private:
    /// Without a fault, a step that cannot be taken is a finding.
    void replay(const Journey& journey, const std::string& command, std::optional<faults::Fault> fault);
    /// False when the step could not be taken.
    bool perform(const std::string& line);
    bool pressWhenShown(const driver::Target& target, double patience);
    void followGuide();

    sandbox::World initialWorld_;
    std::set<std::string> commands_;
    std::vector<std::string> replays_;
};

}  // namespace sweep
