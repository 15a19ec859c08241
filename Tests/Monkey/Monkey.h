// Plays the game at random, in rounds. After each round it finds its way back to the home map by real taps
// and checks that nothing has leaked, no asset is missing and the client agrees with the server. It may
// spoil a share of the server's answers; from the first spoilt one on, the client may rightly be behind the
// server and a spoilt value may name a picture that there is not, so then only traps, leaks and crashes
// count.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "Curiosity.h"
#include "Driver.h"
#include "Spoiler.h"

namespace monkey {

class Monkey : public driver::Driver {
public:
    /// `options.seed` must be set; it decides the whole run, and which of `spoilShare` of the answers to
    /// commands are spoilt.
    explicit Monkey(const desktop::Options& options, float spoilShare = 0);

    /// Launches the game and plays. Throws `std::runtime_error` at the first finding.
    void play(int actions);

    int actionsDone() const { return actions_; }
    /// Each with the number of the action during which it was spoilt.
    const std::vector<std::string>& spoiltAnswers() const { return spoilt_; }
    /// The view ids of the screens that have been open.
    const std::set<int>& reached() const { return reached_; }
    /// The latest actions, oldest first.
    const std::deque<std::string>& journal() const { return journal_; }

protected:
    /// Huge numbers have many digits, each a node of its own.
    static constexpr int kNodesOfHugeNumbers = 200;

    // For other players that take the same way home and make the same checks.
    Survey look();
    /// Also restarts the count to a hang.
    void record(const std::string& action);
    /// By real taps; fails when the home map cannot be reached, or its tabs are dead.
    void goHome();
    /// `moreAtHome` nodes more than the first time are let pass on the home map, for digits that have grown.
    void checkNodes(int moreAtHome = 0);
    /// Skipped once an answer has been spoilt.
    void checkBelongings();
    /// Leaves the screen that waits for a held answer: by the home tab if the hub's bars take touches, and
    /// else by a new screen, as a notice that closes it would.
    void leaveAskingScreen();

    /// Whether an asset that was not found is a finding.
    bool checksAssets_ = true;

private:
    void act();
    void note(const std::string& line);
    void noteSpoiltAnswers();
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

    bool answersSpoilt() const { return spoiler_ && spoiler_->spoilt() > 0; }
    bool valuesSpoilt() const { return spoiler_ && spoiler_->valuesSpoilt(); }
    /// Releases held answers once the screen that asked has been left, or else after a while, for which it
    /// leaves that screen.
    void tendHeldAnswers();
    void releaseHeldAnswers();
    bool tabsWork();
    void takeStepHome(const Survey& survey);
    /// A standing screen with a control that looks live and takes no tap.
    void checkControls();
    void checkScreen();
    void checkBars(const Survey& home);

    Dice dice_;
    Curiosity curiosity_;
    int actions_ = 0;
    std::deque<std::string> journal_;
    std::vector<int> viewsSeenLast_;
    std::set<int> reached_;
    std::optional<int> nodesAtHome_;
    std::unique_ptr<Spoiler> spoiler_;
    std::vector<std::string> spoilt_;
    /// While answers are held: the frame at which that was seen, and the screens open then.
    std::optional<std::int64_t> heldSince_;
    std::vector<int> heldViews_;
};

}  // namespace monkey
