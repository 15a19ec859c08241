// vaskor-sweep: replays a journey with a fault on the answers to each command that it sends, and stops at the
// first thing that is wrong.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "Endings.h"
#include "Screen.h"
#include "Sweep.h"
#include "engine/Log.h"

// As the monkey's: screens read their pictures anew.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer names it
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=10:allocator_release_to_os_interval_ms=-1";
}

namespace {

const sweep::Sweep* sweeping = nullptr;

void printLastActions() {
    if (!sweeping) return;
    fmt::print(stderr, "last actions:\n  {}\n", fmt::join(sweeping->journal(), "\n  "));
    if (!sweeping->replays().empty()) fmt::print(stderr, "FAILED in: {}\n", sweeping->replays().back());
}

void listCases() {
    for (const sweep::Journey& journey : sweep::journeys()) {
        for (const sweep::FaultKind& kind : sweep::faultKinds()) {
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
    app.add_option("--fault", faultName,
                   "dropped, delayed, refused, cut, missing, null, type or huge; without it, the journey is "
                   "played once and its commands are listed");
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
    const sweep::FaultKind* fault = sweep::findFault(faultName);
    if (!journey || (!faultName.empty() && !fault)) {
        fmt::print(stderr, "vaskor-sweep: no such journey or fault (try --list)\n");
        return 2;
    }

    if (!showsLog) engine::setLogSink([](std::string_view) {});
    monkey::reportCrashesAndHangs(printLastActions);
    sweep::Sweep sweep({.user = journey->user, .seed = 1});
    sweeping = &sweep;
    int status = EXIT_SUCCESS;
    try {
        sweep.run(*journey, fault ? std::optional(fault->fault) : std::nullopt, only);
    } catch (const std::exception& error) {
        fmt::print(stderr, "finding: {}\n{}\n", error.what(), driver::Screen().describe());
        if (!shotFile.empty()) sweep.shot(shotFile);
        printLastActions();
        status = EXIT_FAILURE;
    }
    fmt::print("{} {}: {} replays; commands sent: {}\n", journey->name, fault ? fault->name : "unfaulted",
               sweep.replays().size(), fmt::join(sweep.commands(), " "));
    sweeping = nullptr;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaskor-sweep: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
