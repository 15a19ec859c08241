// Plays the game at random, in rounds. After each round it finds its way back to the home map by real taps
// and checks that nothing has leaked, no asset is missing and the client agrees with the server.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "Curiosity.h"
#include "Driver.h"

namespace monkey {

class Monkey : public driver::Driver {
public:
    /// `options.seed` must be set; it decides the whole run.
    explicit Monkey(const desktop::Options& options);

    /// Launches the game and plays. Throws `std::runtime_error` at the first finding.
    void play(int actions);

    int actionsDone() const { return actions_; }
    /// The view ids of the screens that have been open.
    const std::set<int>& reached() const { return reached_; }
    /// The latest actions, oldest first.
    const std::deque<std::string>& journal() const { return journal_; }

protected:
    // For other players that take the same way home and make the same checks.
    Survey look();
    /// Also restarts the count to a hang.
    void record(const std::string& action);
    /// By real taps; fails when the home map cannot be reached, or its tabs are dead.
    void goHome();
    /// `moreAtHome` nodes more than the first time are let pass on the home map, for digits that have grown.
    void checkNodes(int moreAtHome = 0);
    void checkBelongings();

    /// Whether an asset that was not found is a finding.
    bool checksAssets_ = true;

private:
    void act();
    void useControl();
    void holdControl();
    void use(const Control& control);
    void tapAnywhere();
    void dragAnywhere();
    void typeSomething();
    void linger();
    void leaveAndComeBack();
    void expireLogin();
    void openUnlinkedScreen();
    void touch(engine::Point at, const std::string& name);
    void swipe(engine::Point from, engine::Point to);
    engine::Point pointIn(const engine::Rect& area);

    bool tabsWork();
    void takeStepHome(const Survey& survey);
    void checkScreen();
    void checkBars(const Survey& home);

    Dice dice_;
    Curiosity curiosity_;
    int actions_ = 0;
    std::deque<std::string> journal_;
    std::vector<int> viewsSeenLast_;
    std::set<int> reached_;
    std::optional<int> nodesAtHome_;
};

}  // namespace monkey
