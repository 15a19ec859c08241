#include "Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/Http.h"
#include "engine/Log.h"

namespace desktop {

bool openInBrowser(const std::string& url) {
    if (!engine::http::isWebAddress(url)) return false;

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::log("Cannot start {} to open {}", program, url);
        return false;
    }
    // The opener may live as long as the browser does, which can be longer than the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace desktop
