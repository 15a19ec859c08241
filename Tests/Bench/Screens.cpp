// `open`: the slowest screen to open on a later visit, against one frame; `memory`: the resident memory after
// a thousand screen changes, against after a hundred. Both walk every screen that a route builds.
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "Driver.h"
#include "Figure.h"
#include "GlobalView.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "SignIn.h"
#include "engine/Log.h"
#include "engine/Window.h"

namespace vaskor {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kVisits = 5;
constexpr int kFewChanges = 100;
constexpr int kManyChanges = 1000;
/// Frames on a screen before the next change: enough for its requests to be answered and drawn.
constexpr int kFramesOnAScreen = 3;

class Hub {
public:
    explicit Hub(std::unique_ptr<engine::Window> window)
        : usualLog_(engine::setLogSink([](std::string_view) {})),
          window_(std::move(window)),
          game_({.user = "veteran"}) {
        game_.device().launch();
        driver::reachLoginFace(game_);
        driver::enterHub(game_);
    }
    ~Hub() { engine::setLogSink(usualLog_); }
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    /// Opens the screen in the hub, runs its first frames and draws it.
    void open(int viewId, int frames = 1) {
        MainFrameScene::setContentVIew(Routes::create(viewId));
        game_.step(frames);
        window_->draw();
    }

private:
    engine::LogSink usualLog_;
    std::unique_ptr<engine::Window> window_;
    driver::Driver game_;
};

double measureOpen() {
    Hub hub(bench::openWindow());
    double slowest = 0;
    for (const int viewId : Routes::routedViews()) {
        // The first visit loads the screen's sheets; from the second on they are cached.
        hub.open(viewId);
        std::vector<double> visits;
        for (int visit = 0; visit < kVisits; ++visit) {
            hub.open(VIEW_MAIN);
            visits.push_back(bench::secondsOf([&] { hub.open(viewId); }));
        }
        slowest = std::max(slowest, bench::median(std::move(visits)));
    }
    return slowest / kFrameSeconds;
}

/// What the process holds once the allocator has given back the memory that nothing uses.
double residentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) throw std::runtime_error("cannot read /proc/self/statm");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// On the processor, so that the figure is the game's own memory and not what an OpenGL driver keeps back.
double measureMemory() {
    std::string error;
    auto window = engine::Window::open({.kind = engine::Window::Kind::Software}, error);
    if (!window) throw std::runtime_error(error);
    Hub hub(std::move(window));
    const std::vector<int> views = Routes::routedViews();
    const auto change = [&](int count) {
        for (int index = 0; index < count; ++index) hub.open(views[index % views.size()], kFramesOnAScreen);
    };
    change(kFewChanges);
    const double afterFew = residentBytes();
    change(kManyChanges - kFewChanges);
    return residentBytes() / afterFew;
}

const bench::Figure open{"open", 2, measureOpen};
const bench::Figure memory{"memory", 1.05, measureMemory};

}  // namespace
}  // namespace vaskor
