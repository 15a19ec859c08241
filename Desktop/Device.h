// Everything that a phone and its network give the game: packaged assets, a writable directory, the activity
// and, unless the options name another, a sandbox server. There is one device at a time.
#pragma once

#include <ctime>
#include <functional>
#include <memory>

#include "Activity.h"
#include "Browser.h"
#include "Options.h"

namespace sandbox {
class Server;
}

namespace desktop {

class Device {
public:
    /// What a program without a desktop replaces.
    struct Surroundings {
        /// The wall clock of both the game and the sandbox server. Empty: the system's.
        std::function<std::time_t()> clock{};
        /// False when no browser could be started.
        std::function<bool(const std::string& url)> openPage = openInBrowser;
        /// Whether the sandbox server keeps a save file in the writable directory.
        bool savesWorld = true;
    };

    /// Throws `std::runtime_error`, with one line for the user, when a folder cannot be used.
    Device(Options options, const Surroundings& surroundings);
    ~Device();

    /// Starts the game at its start-up scene.
    void launch();
    /// Ends the game. The server and the writable directory stay, ready for the next launch.
    void quit();

    Activity& activity() { return *activity_; }
    /// Null when the options named a server.
    sandbox::Server* server() { return server_.get(); }

private:
    std::unique_ptr<sandbox::Server> server_;
    std::unique_ptr<Activity> activity_;
};

}  // namespace desktop
