/*
 * Opens a window or a picture in memory, feeds SDL's events to the input and runs the game in
 * steps of fixed length. Window::open() builds the State with a renderer for the wanted kind, and
 * the other methods rely on that renderer being there. Window::run() then repeats three things:
 * handle the waiting events, make up the steps that are due, and draw. Screenshots go through the
 * same paint() as the window does.
 */
#include "engine/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Input.h"
#include "Renderer.h"
#include "Viewport.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {
namespace {

using FrameClock = std::chrono::steady_clock;

// Converted once to whole ticks of the clock, so that adding steps to a time point stays exact.
constexpr auto kStep =
    std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(kStepSeconds));
/// After a longer stall the game slows down rather than jumps ahead.
constexpr int kMaxStepsPerFrame = 6;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr SDL_Point kSmallestWindow{160, 240};

/// SDL's video system, for as long as the object lives.
class Video {
public:
    // The hints have to be set before the video system starts, since that is when SDL picks its
    // driver.
    explicit Video(Window::Kind kind) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (kind == Window::Kind::OpenGL) {
            // With this priority the hints win over environment variables of the same name. The
            // x11 hint below has normal priority, so there a driver set in the environment still
            // counts.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
            // Only the frame loop would hear of a signal that SDL caught.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
            // Merely trying Wayland would print its own complaint.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() {
        // A failed start must not be undone, but the hints hold for the whole process and are
        // cleared either way.
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ClearHints();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool started() const { return started_; }
    /// Without a display SDL falls back on a driver that shows nothing.
    bool hasDisplay() const {
        // Without a started video system SDL returns a null driver name, from which no string_view
        // may be made.
        if (!started_) return false;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy" && driver != "evdev";
    }

private:
    bool started_ = false;
};

// A size given in full is taken as it is. Otherwise a desktop window shrinks to fit the display
// but does not grow: a display that fits the design at 0.5 gives 0.92 * 0.5 = 0.46, and one that
// fits it at 2 leaves the scale at 1. If the display's bounds cannot be read, the scale stays 1
// too.
SDL_Point initialSize(const Window::Options& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    float scale = 1;
    SDL_Rect display{};
    if (options.kind == Window::Kind::Desktop && SDL_GetDisplayUsableBounds(0, &display) == 0) {
        scale = std::min(scale, kShareOfDisplay * designToPixels({display.w, display.h}).a);
    }
    return {static_cast<int>(kDesignSize.width * scale), static_cast<int>(kDesignSize.height * scale)};
}

void notify(const std::function<void()>& listener) {
    if (listener) listener();
}

}  // namespace

// The order of the members matters, because they are destroyed from the last to the first: the
// renderer must go before the window or surface it draws on, and the video system after both.
struct Window::State {
    std::optional<Video> video;
    WindowHandle window;
    SurfaceHandle surface;
    std::optional<Renderer> renderer;
    Input input;
    bool minimised = false;
    bool closed = false;

    RendererHandle openSurface(const Options& options);
    RendererHandle openWindow(const Options& options);

    Transform toPixels() const;
    Transform toWindow() const;
    /// Draws `root`, or without one the director's scene.
    void paint(Node* root);
    Screenshot capture(Node* root);

    void pumpEvents(const Listener& listener);
    void handleWindowEvent(Uint8 what, const Listener& listener);
};

// The software renderer draws straight into the surface, which therefore stays in the State beside
// it.
RendererHandle Window::State::openSurface(const Options& options) {
    const auto [width, height] = initialSize(options);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    return RendererHandle(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
}

RendererHandle Window::State::openWindow(const Options& options) {
    video.emplace(options.kind);
    if (options.kind == Kind::Desktop && !video->hasDisplay()) {
        // open() builds its message from SDL_GetError(), so the reason has to be put there.
        SDL_SetError("there is no display");
        return nullptr;
    }
    if (!video->started()) return nullptr;

    const auto [width, height] = initialSize(options);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    return RendererHandle(SDL_CreateRenderer(window.get(), -1, 0));
}

Transform Window::State::toPixels() const {
    const auto [width, height] = renderer->outputSize();
    return designToPixels({width, height});
}

// On a dense display the mouse is reported in units of several pixels.
Transform Window::State::toWindow() const {
    // Scales the pixel transform down to window units: 400 units over 800 pixels give a ratio of
    // 0.5, applied after toPixels(). Without a window the units equal the pixels and the ratio is
    // 1. The lower bound of 1 keeps an output of no width from dividing by zero.
    const SDL_Point pixels = renderer->outputSize();
    SDL_Point units = pixels;
    if (window) SDL_GetWindowSize(window.get(), &units.x, &units.y);
    const float ratio = static_cast<float>(units.x) / static_cast<float>(std::max(pixels.x, 1));
    return Transform{.a = ratio, .d = ratio} * toPixels();
}

void Window::State::paint(Node* root) {
    renderer->clear();
    Canvas canvas(*renderer, toPixels());
    if (root) {
        root->visit(canvas, {});
    } else {
        director().draw(canvas);
    }
}

Screenshot Window::State::capture(Node* root) {
    paint(root);
    const auto [width, height] = renderer->outputSize();
    // The pixels must be read before present(), after which SDL no longer vouches for what the
    // back buffer holds.
    Screenshot shot{width, height, renderer->readPixels()};
    renderer->present();
    return shot;
}

void Window::State::pumpEvents(const Listener& listener) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Closing just sets a flag, so the events still waiting are handled before run() sees
            // it.
            case SDL_QUIT: closed = true; break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window.event, listener); break;
            // A device reset loses the textures, so they have to be uploaded again.
            case SDL_RENDER_DEVICE_RESET: renderer->forgetTextures(); break;
            // The transform is worked out anew for each event, since an earlier one in the same
            // batch may have resized the window.
            default: input.handle(event, toWindow());
        }
        Input::followFocus(toWindow());
    }
    input.reportMotion();
    Input::followFocus(toWindow());
}

void Window::State::handleWindowEvent(Uint8 what, const Listener& listener) {
    // SDL may send several of these events for one return. The flag lets just the first through,
    // so the listener hears minimised and restored in turn, and the showing of a newly opened
    // window is not reported as a restore.
    const bool back = what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED ||
                      what == SDL_WINDOWEVENT_SHOWN;
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may go to another window, which would leave the touch hanging.
        input.cancelTouch();
    } else if (what == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
        minimised = true;
        input.cancelTouch();
        notify(listener.minimised);
    } else if (back && minimised) {
        minimised = false;
        notify(listener.restored);
    }
}

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    auto state = std::make_unique<State>();
    RendererHandle device =
        options.kind == Kind::Software ? state->openSurface(options) : state->openWindow(options);
    if (!device) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    state->renderer.emplace(std::move(device));
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

void Window::run(const Listener& listener) {
    // The time at which the next step is to run.
    auto due = FrameClock::now();
    for (state_->pumpEvents(listener); !state_->closed; state_->pumpEvents(listener)) {
        const auto now = FrameClock::now();
        // Limits how far the game catches up: after a long stall due moves to five steps before
        // now, and the loop below, which includes now itself, runs six steps.
        due = std::max(due, now - kStep * (kMaxStepsPerFrame - 1));
        for (; due <= now; due += kStep) director().step();
        // Steps go on while the window is minimised or nothing is animating; drawing alone is
        // skipped.
        if (!state_->minimised && director().animating()) draw();
        // The loop has left due later than now by at most one step, so this waits no longer than
        // that.
        std::this_thread::sleep_until(due);
    }
    notify(listener.closed);
}

void Window::draw() {
    state_->paint(nullptr);
    state_->renderer->present();
}

void Window::draw(Node& root) {
    state_->paint(&root);
    state_->renderer->present();
}

Screenshot Window::screenshot() {
    return state_->capture(nullptr);
}

Screenshot Window::screenshot(Node& root) {
    return state_->capture(&root);
}

std::function<void()> Window::recordFrame() {
    return state_->renderer->record([this] { draw(); });
}

std::uint32_t Screenshot::at(int x, int y) const {
    // The rows lie one after another: at width 100, the pixel (5, 2) has index 205. The mask drops
    // the top byte, which carries no colour. An index past the end throws, but an x beyond the
    // width reads from a following row.
    return pixels.at(static_cast<std::size_t>(y) * width + x) & 0xFFFFFF;
}

bool Screenshot::savePng(const std::filesystem::path& file) const {
    // SDL wants writable pixels, which this const method cannot offer, and the surface borrows
    // them. The copy is declared first so that it outlives the surface.
    std::vector<std::uint32_t> rows = pixels;
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        rows.data(), width, height, 32, width * static_cast<int>(sizeof(std::uint32_t)),
        SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
