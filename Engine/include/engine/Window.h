// Where the director's scene is shown and where its input comes from: a resizable portrait window on the
// desktop, or a surface in memory for the driver, the tests and the benchmark. The engine runs without one
// too; nothing is decoded or drawn then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// A copy of everything that was drawn, bars included. Pixels count from the upper left corner.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// The colour of one pixel as 0xRRGGBB.
    std::uint32_t at(int x, int y) const;
    bool savePng(const std::filesystem::path& file) const;
};

class Window {
public:
    enum class Kind {
        Desktop,   ///< A real window.
        Software,  ///< No display; drawn by the processor. The one to use under the sanitizers.
        OpenGL,    ///< No display; drawn by OpenGL off screen, as fast as the real window.
    };

    struct Options {
        Kind kind = Kind::Software;
        std::string title{};
        /// 0 is the design size, which a real window shrinks until it fits the display.
        int width = 0;
        int height = 0;
    };

    /// What happens to the window itself. Any of them may be empty.
    struct Listener {
        std::function<void()> minimised{};
        std::function<void()> restored{};
        std::function<void()> closed{};
    };

    /// Null when it cannot be opened, for instance without a display; `error` then says why in one line.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    /// Handles input, steps the director in real time and draws, at most 60 times a second and never while
    /// minimised, until the window is closed or the process is asked to end (SIGINT, SIGTERM).
    void run(const Listener& listener);

    /// Draws the director's scene.
    void draw();
    /// Draws a tree of nodes in place of the scene.
    void draw(Node& root);
    /// Like draw(), and gives the result.
    Screenshot screenshot();
    Screenshot screenshot(Node& root);

    /// Draws the director's scene and gives a function that repeats that frame's calls on bare SDL, without
    /// any of the engine's work: the benchmark's yardstick. The function must not outlive the window.
    std::function<void()> recordFrame();

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace engine
