// The command-line options that the game's window and the driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace desktop {

struct Options {
    /// The account address, ending in "/". Empty: a sandbox server of our own.
    std::string server{};
    std::filesystem::path assets = VASKOR_ASSETS_DIR;
    /// The writable directory.
    std::filesystem::path data{};
    /// The platform's user id.
    std::string user = "player";
    /// Nothing: a random one.
    std::optional<std::uint32_t> seed{};
};

/// Declares the options on `app`, and makes it report a bad one in a single line. What `options` holds is
/// the default.
void declareOptions(CLI::App& app, Options& options);

/// The game's folder under the XDG data home.
std::filesystem::path userDataFolder();

}  // namespace desktop
