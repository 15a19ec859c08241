#include "Endings.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "Monkey.h"
#include "Screen.h"
#include "Server/Server.h"

// Every screen reads its pictures anew, and memory that is reused soon costs a third less than fresh pages.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer names it
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=10:allocator_release_to_os_interval_ms=-1";
}

// Only a sanitized program has it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer names it
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace monkey {
namespace {

constexpr std::size_t kReportedRequests = 60;

}  // namespace

void reportCrashesAndHangs(void (*lastWords)()) {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(lastWords);
    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, [](int) { std::raise(SIGSEGV); });
}

void printFinding(Monkey& player, const char* finding, const std::string& shotFile) {
    fmt::print(stderr, "finding: {}\n{}\nlast requests:", finding, driver::Screen().describe());
    const auto requests = player.device().server()->requests();
    for (auto request = requests.end() - std::min(requests.size(), kReportedRequests);
         request != requests.end(); ++request) {
        fmt::print(stderr, " {}", request->name);
    }
    fmt::print(stderr, "\n");
    if (!shotFile.empty()) player.shot(shotFile);
}

int runProgram(const char* name, int (*play)(int, char**), int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace monkey
