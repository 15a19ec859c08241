/*
 * Binds the command-line options to the fields of an `Options`, whose current values serve as
 * defaults, and works out the default data folder. Server addresses are checked and completed
 * while parsing, so later code can append page names directly.
 */
#include "Options.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "engine/Http.h"

namespace desktop {
namespace {

/// Page names are appended to the address, so it is given the closing slash that is easily forgotten.
std::string completeAddress(std::string& address) {
    if (!engine::http::isWebAddress(address)) return "not an http or https address: " + address;
    if (!address.ends_with('/')) address += '/';
    // CLI11 takes an empty string as success and any other as the error message.
    return {};
}

std::filesystem::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset and empty variables both give an empty path, which is not absolute.
    return value ? value : "";
}

}  // namespace

void declareOptions(CLI::App& app, Options& options) {
    // A transform, unlike a check, stores the changed text: an address ending in "/game" is kept
    // as "/game/".
    app.add_option("--server", options.server, "The account address (default: a sandbox server of its own)")
        ->transform(CLI::Validator(completeAddress, ""))
        ->type_name("URL/");
    app.add_option("--assets", options.assets, "The packaged assets (default: the generated ones)")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    // The default text is only for the help; an empty path stays empty.
    app.add_option("--data", options.data, "The writable directory, with the settings")
        ->type_name("DIR")
        ->default_str(options.data.empty() ? "temporary" : options.data.string());
    app.add_option("--user", options.user, "The platform's user id; the sandbox's \"veteran\" is ready-made")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The random seed")
        ->type_name("N")
        ->default_str(options.seed ? std::to_string(*options.seed) : "random");
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return fmt::format("{}: {} (try --help)\n", failed->get_name(), error.what());
    });
}

std::filesystem::path userDataFolder() {
    const auto dataHome = environmentPath("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME=/root and no XDG_DATA_HOME the result is
    // /root/.local/share/vaskor.
    return (dataHome.is_absolute() ? dataHome : environmentPath("HOME") / ".local" / "share") / "vaskor";
}

}  // namespace desktop
