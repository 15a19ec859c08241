/*
 * Assembles the phone's surroundings in dependency order: checked folders, a sandbox server if no
 * address was given, the engine's globals, then the activity. Launching and quitting only start
 * and stop the game, so both can be repeated on one device.
 */
#include "Device.h"

#include <unistd.h>

#include <random>
#include <stdexcept>

#include "GameNative.h"
#include "Server/Server.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

namespace desktop {

namespace fs = std::filesystem;
namespace native = vaskor::native;

namespace {

void prepareFolders(Options& options) {
    std::error_code error;
    if (!fs::is_directory(options.assets, error)) {
        // The error code overload does not throw, so a missing folder and an unreadable one both
        // end here.
        throw std::runtime_error("no such assets folder: " + options.assets.string());
    }
    fs::create_directories(options.data, error);
    // An existing folder counts as success above even when it is read-only, so writing is tested
    // separately.
    if (error || access(options.data.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder: " + options.data.string());
    }
    options.assets = fs::absolute(options.assets);
    options.data = fs::absolute(options.data);
}

}  // namespace

Device::Device(Options options, const Surroundings& surroundings) {
    prepareFolders(options);
    // One seed feeds both the server and the game, so a given seed fixes both.
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device()();
    if (options.server.empty()) {
        server_ = std::make_unique<sandbox::Server>(
            sandbox::ServerOptions{.assetsDir = options.assets,
                                   .dataDir = surroundings.savesWorld ? options.data : fs::path(),
                                   .seed = seed,
                                   .clock = surroundings.clock});
        // Must precede the activity, which gets its own copy of the options.
        options.server = server_->url();
    }
    engine::seedRandom(seed);
    engine::setClockSource(surroundings.clock);
    engine::assets::setRoot(options.assets);
    activity_ =
        std::make_unique<Activity>(options, Activity::Listener{.loggedIn = native::nativeLogin,
                                                               .paymentReturned = native::nativeCheckPayOrder,
                                                               .openPage = surroundings.openPage});
}

Device::~Device() {
    // The game stops while the activity and server still exist; members are destroyed only after
    // this body, the activity first.
    quit();
    engine::setClockSource({});
}

void Device::launch() {
    // The window scales the design space as a whole, so the game never needs to know the window's size.
    native::nativeInit(static_cast<int>(engine::kDesignSize.width),
                       static_cast<int>(engine::kDesignSize.height));
    native::nativeUpdateRes();
}

void Device::quit() {
    native::nativeShutdown();
    activity_->dismissPanels();
}

}  // namespace desktop
