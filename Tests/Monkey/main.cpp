// vaskor-monkey: plays the game at random and stops at the first thing that is wrong.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include "Endings.h"
#include "Monkey.h"
#include "engine/Log.h"

namespace {

// At file scope, as are the next three, because printLastActions is handed over as a plain
// callback without arguments and has to find the run's state by itself.
desktop::Options options{.user = "veteran", .seed = 1};
int actions = 2000;
float spoilShare = 0;
// Set only while the Monkey in play is alive; null means that there is no journal to print.
const monkey::Monkey* playing = nullptr;

// Ends with the command that repeats the run. Seed 7, 500 actions and a share of 0.1 give "--seed
// 7 --actions 500 --spoil 0.1"; a share of 0 leaves the last option out.
void printLastActions() {
    if (playing) {
        fmt::print(stderr, "last actions:\n  {}\n", fmt::join(playing->journal(), "\n  "));
        if (!playing->spoiltAnswers().empty())
            fmt::print(stderr, "spoilt answers, by action:\n  {}\n",
                       fmt::join(playing->spoiltAnswers(), "\n  "));
    }
    fmt::print(stderr, "FAILED; to repeat: vaskor-monkey --user {} --seed {} --actions {}{}\n", options.user,
               *options.seed, actions, spoilShare > 0 ? fmt::format(" --spoil {}", spoilShare) : "");
}

int play(int argc, char** argv) {
    std::string shotFile;
    bool showsLog = false;
    CLI::App app{"Plays Vaskor at random, without a window, and reports the first fault.", "vaskor-monkey"};
    app.add_option("--user", options.user, "Any other than \"veteran\" is a new player")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Decides the whole run")->default_str("1");
    app.add_option("--actions", actions, "How long to play")->capture_default_str();
    app.add_option("--spoil", spoilShare,
                   "The share of the answers to commands that are dropped, held, refused, cut, replaced or "
                   "have a value spoilt, each at random")
        ->check(CLI::Range(0.0f, 1.0f))
        ->type_name("SHARE")
        ->capture_default_str();
    app.add_option("--shot", shotFile, "Where to save a screenshot of a finding")->type_name("FILE.png");
    app.add_flag("--log", showsLog, "Show the game's log");
    // Returns from play on a bad option or on --help, before anything of the game is set up.
    CLI11_PARSE(app, argc, argv);

    if (!showsLog) engine::setLogSink([](std::string_view) {});
    // Installed before the Monkey is built, so that trouble in its constructor is reported too,
    // though without a journal.
    monkey::reportCrashesAndHangs(printLastActions);
    monkey::Monkey monkey(options, spoilShare);
    playing = &monkey;
    int status = EXIT_SUCCESS;
    try {
        monkey.play(actions);
    } catch (const std::exception& error) {
        monkey::printFinding(monkey, error.what(), shotFile);
        printLastActions();
        status = EXIT_FAILURE;
    }
    // Printed after a finding as well; the exit status tells the two outcomes apart.
    fmt::print("{} seed {}: {} actions, {} spoilt answers, {} views: {}\n", options.user, *options.seed,
               monkey.actionsDone(), monkey.spoiltAnswers().size(), monkey.reached().size(),
               fmt::join(monkey.reached(), " "));
    // The Monkey dies when this function returns, so the pointer must be cleared first.
    playing = nullptr;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return monkey::runProgram("vaskor-monkey", play, argc, argv);
}
