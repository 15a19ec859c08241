// vaskor-drive: plays the game from a script, without a window.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Driver.h"
#include "Script.h"

namespace {

// Gives whether every command passed, which main turns into the exit code. An empty path stands
// for standard input.
bool drive(const desktop::Options& options, const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    // Opening an empty path fails as well, so the stream's state counts only when a path was
    // given.
    if (!scriptPath.empty() && !file) throw std::runtime_error("cannot read " + scriptPath);

    driver::Driver driver(options);
    // Launched and stepped once before the script is read, so the first command meets a game that
    // has started.
    driver.device().launch();
    driver.step();
    return driver::runScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        desktop::Options options{.seed = 1};
        std::string scriptPath;
        CLI::App app{"Plays Vaskor from a script, without a window and on a virtual clock.", "vaskor-drive"};
        desktop::declareOptions(app, options);
        app.add_option("script", scriptPath, "The commands (default: standard input)")
            ->check(CLI::ExistingFile);
        app.footer(driver::describeCommands());
        // The macro returns from main by itself after --help or a parse error, and no game is
        // launched then.
        CLI11_PARSE(app, argc, argv);
        return drive(options, scriptPath) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "vaskor-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
