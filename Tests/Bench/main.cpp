// vaskor-bench: measures the figures and ends with one "name value" line for each.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Figure.h"

int main(int argc, char** argv) {
    // The names are gathered before parsing so that IsMember can refuse an unknown figure.
    std::vector<std::string> known;
    for (const bench::Figure* figure : bench::Figure::all()) known.push_back(figure->name);

    std::vector<std::string> wanted;
    CLI::App app{"Measures the game's performance figures.", "vaskor-bench"};
    app.add_option("figures", wanted, "The figures to measure (default: all)")->check(CLI::IsMember(known));
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("vaskor-bench: {}\n", error.what());
    });
    CLI11_PARSE(app, argc, argv);

    // The results wait here until the last measurement has ended. Progress goes to stderr, so
    // stdout holds nothing but the "name value" lines.
    std::string report;
    for (const bench::Figure* figure : bench::Figure::all()) {
        // With no names given, none is skipped. Figures run in the order of all(), and one named
        // twice is still measured once.
        if (!wanted.empty() && std::ranges::count(wanted, figure->name) == 0) continue;
        fmt::print(stderr, "Measuring {} (should be at most {})\n", figure->name, figure->limit);
        report += fmt::format("{} {:.3f}\n", figure->name, figure->measure());
    }
    fmt::print("{}", report);
}
