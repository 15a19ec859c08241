// vaskor-server: the sandbox server on its own, for several clients at once. It prints its address and
// runs until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "Server.h"

namespace {

/// Blocks the signals in this thread and in those started later, so that only `sigwait` sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void run(const sandbox::ServerOptions& options, bool showNotices) {
    const sigset_t stopSignals = blockStopSignals();
    sandbox::Server server(options);
    server.editWorld([&](sandbox::World& world) { world.showNotices = showNotices; });
    std::cout << server.url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        sandbox::ServerOptions options{.assetsDir = VASKOR_ASSETS_DIR, .seed = std::random_device()()};
        bool showNotices = false;

        CLI::App app("The sandbox server of Vaskor. It listens on loopback only, and prints its address.");
        app.add_option("--port", options.port, "The port (default: any free one)")
            ->check(CLI::Range(0, 65535));
        app.add_option("--assets", options.assetsDir, "The folder of the packs (default: the generated ones)")
            ->check(CLI::ExistingDirectory);
        app.add_option("--data", options.dataDir, "The folder of the save file (default: nothing is saved)")
            ->check(CLI::ExistingDirectory);
        app.add_option("--seed", options.seed, "The random seed (default: random)");
        app.add_flag("--notices", showNotices, "Show the notice board and the activity page after a login");
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
        run(options, showNotices);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vaskor-server: " << error.what() << '\n';
        return 1;
    }
}
