/*
 * Plays the game from code by turning commands into touches, text input and frames on a virtual
 * clock. Every frame runs through `step`, which first waits in real time for transfers and then
 * advances the frame count that the wall clock is derived from. The waiting commands go through
 * `runUntil`, which alternates a look at the screen with one frame, and `press` joins such a wait
 * to a tap. A command that cannot be carried out ends in `fail`, which must not return, since
 * callers go on as if their check had held.
 */
#include "Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "DataRobot.h"
#include "DeadControls.h"
#include "GameNative.h"
#include "Guide.h"
#include "HubLayers.h"
#include "Server/Server.h"
#include "Tags.h"
#include "TemporaryFolder.h"
#include "ViewIds.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/MainThread.h"
#include "engine/Workers.h"

namespace driver {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesOfATap = 2;
constexpr int kFramesAfterAGesture = 4;
constexpr std::uint32_t kDefaultSeed = 1;

/// Real time, longer than the client's own time-outs.
constexpr auto kTransferLimit = 45s;
constexpr auto kTransferPoll = 2ms;

/// Noon of a fixed Monday, local time, so that no run crosses midnight by chance.
std::time_t fixedStartTime() {
    // `tm_mon` counts from 0 and `tm_year` from 1900, hence the subtractions. A `tm_isdst` of -1
    // leaves it to `mktime` to work out daylight saving, so noon stays noon in any time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 2, .tm_mon = 6 - 1, .tm_year = 2025 - 1900, .tm_isdst = -1};
    return std::mktime(&noon);
}

// Rounds to the nearest frame: 0.3 s gives 18 frames, and anything under half a frame gives 0.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

Driver::Driver(desktop::Options options) : startTime_(fixedStartTime()) {
    if (options.data.empty()) {
        temporaryFolder_ = std::make_unique<TemporaryFolder>();
        options.data = temporaryFolder_->path();
    }
    dataFolder_ = options.data;
    // A seed from the caller wins; otherwise the fixed one keeps runs repeatable.
    options.seed = options.seed.value_or(kDefaultSeed);
    // The callbacks hold `this`, and the server's threads may call the clock at any time.
    // `device_` is therefore declared last in the class, so that it is destroyed before the
    // counters, the page list and the temporary folder it relies on.
    device_ = std::make_unique<desktop::Device>(
        options, desktop::Device::Surroundings{.clock = [this] { return wallClock(); },
                                               .openPage =
                                                   [this](const std::string& url) {
                                                       openedPages_.push_back(url);
                                                       return true;
                                                   },
                                               .savesWorld = !temporaryFolder_});
}

// Defined here because the header only declares `TemporaryFolder`, and `unique_ptr` needs the
// complete type to delete it.
Driver::~Driver() = default;

// Whole seconds only: the division drops the rest, so frame 150 reads as 2 s after the start, plus
// whatever was skipped.
std::time_t Driver::wallClock() const {
    return startTime_ + skippedSeconds_ + frame_ / kFramesPerSecond;
}

void Driver::step(int frames) {
    for (int done = 0; done < frames; ++done) {
        // Waiting comes before the frame, so that an answer which has arrived can be handled in
        // this very frame, however long it took in real time.
        awaitTransfers();
        ++frame_;
        director().step();
    }
}

// The limit is measured with `steady_clock` because the virtual clock stands still here: no frame
// runs during the wait. Answers that the server holds back on purpose are passed along as a number
// to tolerate, or the wait would run into the limit.
void Driver::awaitTransfers() {
    const auto deadline = std::chrono::steady_clock::now() + kTransferLimit;
    const auto heldBack = [server = device_->server()] { return server ? server->heldAnswers() : 0; };
    // A transfer may come to be held back while we wait for it, so the count is read again and again.
    while (!workers::waitUntilIdle(kTransferPoll, heldBack())) {
        if (std::chrono::steady_clock::now() > deadline) fail("a transfer never ended", {});
    }
}

void Driver::wait(double seconds) {
    step(framesIn(seconds));
}

// The condition is tested before the first frame and again after the last, so 0.5 s means up to 30
// frames and 31 tests. With 0 seconds it is tested once and no frame runs.
bool Driver::runUntil(const std::function<bool()>& condition, double seconds) {
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds, Caller caller) {
    if (!runUntil(condition, seconds))
        fail(fmt::format("the condition did not hold within {} s", seconds), caller);
}

// The finger stays down for 2 frames, so the game runs between press and release; with the 4
// frames afterwards a tap costs 6 frames, a tenth of a second.
void Driver::tap(Point at) {
    director().touches().began(at);
    step(kFramesOfATap);
    director().touches().ended(at);
    step(kFramesAfterAGesture);
}

void Driver::drag(Point from, Point to, double seconds) {
    // At least one frame, which also keeps the division below from dividing by zero.
    const int frames = std::max(1, framesIn(seconds));
    director().touches().began(from);
    for (int done = 1; done <= frames; ++done) {
        step();
        // Each position is computed from the start, not added to the last one, so no rounding
        // error builds up. In a drag of 18 frames the ninth move is halfway, and the last has a
        // factor of exactly 1 and lands on `to`.
        director().touches().moved(from +
                                   (to - from) * (static_cast<float>(done) / static_cast<float>(frames)));
    }
    director().touches().ended(to);
    step(kFramesAfterAGesture);
}

void Driver::press(const Target& target, Caller caller) {
    const Point at = expect(target, kPatience, caller).middle;
    if (checksControls_) {
        // Checked after the target has shown and before the tap, while the screen is still the one
        // the player would be tapping. No frame is stepped in between, so `at` still applies.
        if (const std::string dead = deadControlsReport(); !dead.empty()) fail(dead, caller);
    }
    tap(at);
}

void Driver::type(const std::string& text, Caller caller) {
    const Ref<EditBox> box = EditBox::focused();
    if (!box) fail("no edit box has the focus", caller);
    box->insertText(text);
    step();
}

void Driver::background() {
    vaskor::native::nativeOnPause();
}

// Unlike `background`, this runs frames, so that the game can act on the resume before the next
// command.
void Driver::foreground() {
    vaskor::native::nativeOnResume();
    step(kFramesAfterAGesture);
}

Shown Driver::expect(const Target& target, double seconds, Caller caller) {
    std::optional<Shown> found;
    // Each try overwrites `found`, so on success it holds the sighting from the current frame. The
    // dereference below relies on `fail` never returning.
    if (!runUntil([&] { return (found = Screen().find(target)).has_value(); }, seconds)) {
        fail(fmt::format("{} did not show within {} s", target.describe(), seconds), caller);
    }
    return *found;
}

void Driver::expectGone(const Target& target, double seconds, Caller caller) {
    if (!runUntil([&] { return !shows(target); }, seconds)) {
        fail(fmt::format("{} still shows after {} s", target.describe(), seconds), caller);
    }
}

std::vector<int> Driver::views() const {
    std::vector<int> tags;
    if (const Ref<Node> layer = vaskor::viewLayer.get()) {
        for (const Ref<Node>& view : layer->children()) {
            // A screen without a view id, such as the world boss, keeps the frame's default tag.
            if (view->tag() != Node::kNoTag && view->tag() != vaskor::TAG_VIEW_DEFAULT)
                tags.push_back(view->tag());
        }
    }
    return tags;
}

std::vector<int> Driver::viewsOnHub() const {
    std::vector<int> tags;
    if (const Ref<Node> hub = vaskor::_MainFrameView.get()) {
        for (const Ref<Node>& child : hub->children()) {
            const int tag = child->tag();
            // Both ends of the id range count, and children of the hub with other tags are passed
            // over.
            if (child->visible() && tag >= vaskor::VIEW_SELECT_MEMBER && tag <= vaskor::VIEW_GATE_STATUS)
                tags.push_back(tag);
        }
    }
    return tags;
}

std::string Driver::deadControlsReport() const {
    const auto* server = device_->server();
    // A transfer on loopback may end before anybody looks, and its answer then waits in the main thread's
    // queue while the wait layer still stands: that is still a transfer in flight.
    const bool inFlight = workers::running() > 0 || postedWork() > 0 || (server && server->heldAnswers() > 0);
    // The tutorial lets only its step take taps, and points at it; an expired login leaves the screen as it
    // was under its tip until the start-up scene replaces everything at the next frame.
    if (inFlight || vaskor::Guide::active() || vaskor::DataRobot::shareDataRobot().leavingForLogin() ||
        director().replacing() || !screenStandsStill()) {
        return {};
    }
    // One line per control, with no line break at the end. `press` takes any non-empty report as a
    // failure, so nothing else may be written into it.
    std::string report;
    for (const DeadControl& dead : deadControls()) {
        report += fmt::format("{}a dead control on the screen [{}], on the hub [{}]: {}",
                              report.empty() ? "" : "\n", fmt::join(views(), " "),
                              fmt::join(viewsOnHub(), " "), dead.describe());
    }
    return report;
}

Ref<Node> Driver::view(int viewId) const {
    return vaskor::viewLayer.childByTag(viewId);
}

Screenshot Driver::screenshot(Caller caller) {
    // Nothing is drawn until somebody looks.
    std::string error;
    // The window is opened at the first screenshot and kept for later ones.
    if (!window_) window_ = Window::open({.kind = Window::Kind::Software}, error);
    if (!window_) fail(error, caller);
    return window_->screenshot();
}

void Driver::shot(const std::filesystem::path& file, Caller caller) {
    std::string ending = file.extension().string();
    // Lower-casing lets ".PNG" pass too. The parameter is `unsigned char` because `tolower` is
    // undefined for negative values, which a plain `char` may have. The check comes before the
    // screenshot, so a wrong name fails without opening a window.
    std::ranges::transform(ending, ending.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (ending != ".png")
        fail(fmt::format("a screenshot is a PNG file, so its name ends in .png: {}", file.string()), caller);
    if (!screenshot(caller).savePng(file)) fail("cannot write " + file.string(), caller);
}

// The caller is ignored here; a subclass can override this to report the line. An override has to
// throw or otherwise not return.
void Driver::fail(const std::string& reason, Caller) {
    throw std::runtime_error(reason);
}

}  // namespace driver
