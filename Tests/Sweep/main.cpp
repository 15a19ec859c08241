// vaskor-sweep: replays a journey with a fault on the answers to each command that it sends, and stops at the
// first thing that is wrong.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "Endings.h"
#include "Sweep.h"
#include "engine/Log.h"

namespace {

// The crash and hang reporter gets printLastActions as a plain function, so that function reaches
// the running sweep through this pointer. It is set only between the construction of the sweep in
// play and the end of that function, and null means that there is nothing to tell.
const sweep::Sweep* sweeping = nullptr;

void printLastActions() {
    if (!sweeping) return;
    fmt::print(stderr, "last actions:\n  {}\n", fmt::join(sweeping->journal(), "\n  "));
    // The replay under way is the last in the list, so the last entry names the one that failed.
    // The list may still be empty here, and back() on an empty vector is undefined.
    if (!sweeping->replays().empty()) fmt::print(stderr, "FAILED in: {}\n", sweeping->replays().back());
}

void listCases() {
    for (const sweep::Journey& journey : sweep::journeys()) {
        for (const faults::FaultKind& kind : faults::faultKinds()) {
            fmt::print("--journey {} --fault {}\n", journey.name, kind.name);
        }
    }
}

int play(int argc, char** argv) {
    std::string journeyName, faultName, shotFile;
    std::set<std::string> only;
    bool lists = false, showsLog = false;
    CLI::App app{"Replays a journey of Vaskor with each command's answers spoilt in turn, without a window.",
                 "vaskor-sweep"};
    app.add_option("--journey", journeyName, "Which journey");
    std::vector<std::string> faultNames;
    for (const faults::FaultKind& kind : faults::faultKinds()) faultNames.emplace_back(kind.name);
    app.add_option(
        "--fault", faultName,
        fmt::format("One of {}; without it, the journey is played once and its commands are listed",
                    fmt::join(faultNames, ", ")));
    app.add_option("--command", only, "Only this command, such as 10027")->type_name("NUMBER");
    app.add_flag("--list", lists, "List the arguments of every journey and fault, a line each");
    app.add_option("--shot", shotFile, "Where to save a screenshot of a finding")->type_name("FILE.png");
    app.add_flag("--log", showsLog, "Show the game's log");
    CLI11_PARSE(app, argc, argv);

    if (lists) {
        listCases();
        return EXIT_SUCCESS;
    }
    const sweep::Journey* journey = sweep::findJourney(journeyName);
    const faults::FaultKind* fault = faults::findFault(faultName);
    // An empty fault name is no mistake: it asks for the single replay without a fault. Only a
    // name that was given and not found is refused.
    if (!journey || (!faultName.empty() && !fault)) {
        fmt::print(stderr, "vaskor-sweep: no such journey or fault (try --list)\n");
        return 2;
    }

    if (!showsLog) engine::setLogSink([](std::string_view) {});
    // Registered before the sweep exists, so that a crash in its construction is reported too.
    // printLastActions then finds a null pointer and prints nothing.
    monkey::reportCrashesAndHangs(printLastActions);
    sweep::Sweep sweep({.user = journey->user, .seed = 1});
    sweeping = &sweep;
    int status = EXIT_SUCCESS;
    // The run ends at the first finding, which arrives as an exception. The summary below is
    // printed in either case, and after a finding its count includes the replay that failed.
    try {
        sweep.run(*journey, fault ? std::optional(fault->fault) : std::nullopt, only);
    } catch (const std::exception& error) {
        monkey::printFinding(sweep, error.what(), shotFile);
        printLastActions();
        status = EXIT_FAILURE;
    }
    fmt::print("{} {}: {} replays; commands sent: {}\n", journey->name, fault ? fault->name : "unfaulted",
               sweep.replays().size(), fmt::join(sweep.commands(), " "));
    // The sweep is a local of this function, so the pointer must not outlive it.
    sweeping = nullptr;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return monkey::runProgram("vaskor-sweep", play, argc, argv);
}
