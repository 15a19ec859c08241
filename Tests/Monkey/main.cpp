// vaskor-monkey: plays the game at random and stops at the first thing that is wrong.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include "Endings.h"
#include "Monkey.h"
#include "Server/Server.h"
#include "engine/Log.h"

// Every screen reads its pictures anew, and memory that is reused soon costs a third less than fresh pages.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer names it
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=10:allocator_release_to_os_interval_ms=-1";
}

namespace {

constexpr std::size_t kReportedRequests = 60;

desktop::Options options{.user = "veteran", .seed = 1};
int actions = 2000;
const monkey::Monkey* playing = nullptr;

void printLastActions() {
    if (playing) fmt::print(stderr, "last actions:\n  {}\n", fmt::join(playing->journal(), "\n  "));
    fmt::print(stderr, "FAILED; to repeat: vaskor-monkey --user {} --seed {} --actions {}\n", options.user,
               *options.seed, actions);
}

void printFinding(monkey::Monkey& monkey, const char* finding, const std::string& shotFile) {
    fmt::print(stderr, "finding: {}\n{}\nlast requests:", finding, driver::Screen().describe());
    const auto requests = monkey.device().server()->requests();
    for (auto request = requests.end() - std::min(requests.size(), kReportedRequests);
         request != requests.end(); ++request) {
        fmt::print(stderr, " {}", request->name);
    }
    fmt::print(stderr, "\n");
    if (!shotFile.empty()) monkey.shot(shotFile);
    printLastActions();
}

int play(int argc, char** argv) {
    std::string shotFile;
    bool showsLog = false;
    CLI::App app{"Plays Vaskor at random, without a window, and reports the first fault.", "vaskor-monkey"};
    app.add_option("--user", options.user, "Any other than \"veteran\" is a new player")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Decides the whole run")->default_str("1");
    app.add_option("--actions", actions, "How long to play")->capture_default_str();
    app.add_option("--shot", shotFile, "Where to save a screenshot of a finding")->type_name("FILE.png");
    app.add_flag("--log", showsLog, "Show the game's log");
    CLI11_PARSE(app, argc, argv);

    if (!showsLog) engine::setLogSink([](std::string_view) {});
    monkey::reportCrashesAndHangs(printLastActions);
    monkey::Monkey monkey(options);
    playing = &monkey;
    int status = EXIT_SUCCESS;
    try {
        monkey.play(actions);
    } catch (const std::exception& error) {
        printFinding(monkey, error.what(), shotFile);
        status = EXIT_FAILURE;
    }
    fmt::print("{} seed {}: {} actions, {} views: {}\n", options.user, *options.seed, monkey.actionsDone(),
               monkey.reached().size(), fmt::join(monkey.reached(), " "));
    playing = nullptr;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaskor-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
