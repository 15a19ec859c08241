// Plays the real game without a window. Time is a virtual clock of 1/60 s steps, each of which first waits
// for the transfers in flight, so a run is fast and repeatable: a request is answered in the next frame.
// Coordinates are design units, y up.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Device.h"
#include "Screen.h"
#include "engine/Window.h"

namespace driver {

class TemporaryFolder;

/// The line that called a command, filled in by default, so that a failing test can point at it.
struct Caller {
    Caller(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

class Driver {
public:
    /// How long, in seconds of the virtual clock, a command waits for what it looks for.
    static constexpr double kPatience = 60;

    /// Sets up the device, without launching the game. Without `options.data` it makes a temporary folder.
    explicit Driver(desktop::Options options);
    virtual ~Driver();

    desktop::Device& device() { return *device_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Time

    void step(int frames = 1);
    void wait(double seconds);
    /// Runs the clock until the condition holds.
    void waitUntil(const std::function<bool()>& condition, double seconds = kPatience, Caller caller = {});
    /// Moves the wall clock of game and server on without running any frames, as if the phone lay asleep.
    void skipTime(std::chrono::seconds span) { skippedSeconds_ += span.count(); }
    /// Frames run so far.
    std::int64_t frame() const { return frame_; }

    // Input. Each whole gesture is followed by a few frames, enough for a request to be answered.

    void tap(engine::Point at);
    void tap(float x, float y) { tap({x, y}); }
    void drag(engine::Point from, engine::Point to, double seconds = 0.3);
    /// Waits for the target to show, then taps its middle.
    void press(const Target& target, Caller caller = {});
    /// Types into the focused edit box.
    void type(const std::string& text, Caller caller = {});
    void background();
    void foreground();

    // Looking

    bool shows(const Target& target) const { return Screen().find(target).has_value(); }
    std::size_t count(const Target& target) const { return Screen().all(target).size(); }
    /// Runs the clock until the target shows, and gives it.
    Shown expect(const Target& target, double seconds = kPatience, Caller caller = {});
    /// Runs the clock until the target no longer shows.
    void expectGone(const Target& target, double seconds = kPatience, Caller caller = {});
    /// The visible texts in reading order.
    std::vector<std::string> texts() const { return Screen().texts(); }
    /// The view ids of the screens in the hub's content layer; none outside the hub.
    std::vector<int> views() const;
    /// The tags of the visible screens that stand on the hub itself, above its content layer: the hero and
    /// equipment details, feeding and evolution.
    std::vector<int> viewsOnHub() const;
    /// The screen with that tag in the hub's content layer, or null.
    engine::Ref<engine::Node> view(int viewId) const;
    /// When the screen stands still (DeadControls.h) and no transfer is in flight: a line for each dead
    /// control, naming the screens in the hub's content layer. Empty otherwise.
    std::string deadControlsReport() const;
    /// Whether `press` first looks for dead controls and fails at one. Off unless set.
    void setChecksControls(bool on) { checksControls_ = on; }
    bool checksControls() const { return checksControls_; }
    /// The addresses that would have opened in the browser.
    const std::vector<std::string>& openedPages() const { return openedPages_; }

    engine::Screenshot screenshot(Caller caller = {});
    /// Saves a 640 x 960 PNG; the file's name must end in ".png".
    void shot(const std::filesystem::path& file, Caller caller = {});

protected:
    /// Ends a command that cannot be carried out, by throwing `std::runtime_error`.
    [[noreturn]] virtual void fail(const std::string& reason, Caller caller);
    /// False when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, double seconds);
    /// Waits, in real time, until the server has answered all that it does not hold back.
    void awaitTransfers();

private:
    std::time_t wallClock() const;

    // The server's threads read the clock.
    std::atomic<std::int64_t> frame_ = 0;
    std::atomic<std::int64_t> skippedSeconds_ = 0;
    const std::time_t startTime_;

    bool checksControls_ = false;
    std::vector<std::string> openedPages_;
    std::unique_ptr<TemporaryFolder> temporaryFolder_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<desktop::Device> device_;
};

}  // namespace driver
