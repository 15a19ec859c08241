// The real window on a real X server, worked by the real mouse and keyboard events of xdotool.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <thread>

#include "Common.h"
#include "Server/Server.h"
#include "Shell.h"
#include "TemporaryFolder.h"
#include "engine/EditBox.h"
#include "engine/Window.h"

namespace vaskor {
namespace {

// In seconds of game time for the first test, and in rounds of about one second for the second.
constexpr float kTimeLimit = 60;

/// An X server on a free display, for as long as the object lives.
class VirtualDisplay {
public:
    // The shell prints its process id and then becomes Xvfb through exec, so the id is the
    // server's own. Xvfb prints its display number once it is ready, and reading that number is
    // what makes the constructor wait.
    VirtualDisplay()
        : pipe_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 2>/dev/null", "r")) {
        // If Xvfb does not start, only the first number arrives. The display number then stays -1,
        // ready() is false and the environment is left alone.
        if (!pipe_ || std::fscanf(pipe_, "%d %d", &process_, &number_) != 2) return;
        // Set for the whole process, so the window, xdotool and a game started later all use this
        // display.
        setenv("DISPLAY", fmt::format(":{}", number_).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        // Mesa leaks, so the window keeps clear of OpenGL.
        setenv("SDL_RENDER_DRIVER", "software", true);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
    }
    ~VirtualDisplay() {
        // The signal has to come first, because pclose waits until the process has ended. An id of
        // 0 is left out, since kill would then signal the test's own process group.
        if (process_ > 0) kill(process_, SIGTERM);
        if (pipe_) pclose(pipe_);
    }

    bool ready() const { return number_ >= 0; }

private:
    std::FILE* pipe_;
    pid_t process_ = 0;
    int number_ = -1;
};

/// Resized to 800 x 480, the window shows the design space at half size between bars of 240 pixels.
std::string clickAt(Point design) {
    // The design's y runs up and the window's runs down. The point 320 700 becomes 240 + 160 = 400
    // across and 480 - 350 = 130 down. The shell must have set $w to the window's id.
    return fmt::format("mousemove --window $w {} {} click 1", 240 + design.x / 2, 480 - design.y / 2);
}

TEST(RealWindowTest, TakesClicksAndChineseTextAfterAResize) {
    constexpr Point kBoxAt{320, 700};
    constexpr Point kButtonAt{100, 100};

    const VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    std::string error;
    const auto window = Window::open({.kind = Window::Kind::Desktop, .title = "Window under test"}, error);
    ASSERT_TRUE(window) << error;
    const Screenshot opened = window->screenshot();
    // The virtual screen is 768 high, less than the design's 960, so the window has to open
    // smaller and keep the shape of 2 to 3.
    EXPECT_LE(opened.height, 768);
    const int twoThirds = opened.height * 2 / 3;
    EXPECT_NEAR(opened.width, twoThirds, 1);

    auto scene = make<Scene>();
    auto box = scene->add(make<EditBox>(Size{300, 60}, nullptr), kBoxAt);
    std::string submitted;
    const auto submit = Handler::unbound([&] {
        submitted = box->text();
        // Ends window->run(), which holds this thread until then.
        std::raise(SIGTERM);
    });
    scene->add(make<Menu>())
        ->add(MenuItem::create(make<ColorLayer>(kRed, Size{20, 20}), nullptr, submit), kButtonAt);
    // Ends the run as well if no click reaches the button, so the test fails instead of hanging.
    scene->after(kTimeLimit, [] { std::raise(SIGTERM); });
    director().replaceScene(scene);

    // xdotool works from a second thread because run() keeps this one busy. It resizes the window,
    // clicks the box, types and then clicks the button, with pauses so that the window can keep
    // up.
    auto player =
        std::async(std::launch::async, runShell,
                   fmt::format("export LC_ALL=C.UTF-8; w=$(xdotool search --name 'Window under test') && "
                               "xdotool windowmove $w 0 0 windowsize --sync $w 800 480 windowfocus $w "
                               "sleep 1 {} sleep 1 type --delay 500 '你好a' && xdotool {}",
                               clickAt(kBoxAt), clickAt(kButtonAt)));
    window->run({});
    director().shutDown();

    const Outcome outcome = player.get();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(submitted, "你好a");
}

TEST(RealWindowTest, TheGameSignsInByAClickAndEndsCleanly) {
    using namespace std::chrono_literals;
    constexpr Point kEnterButtonAt{320, 70};

    const VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    const sandbox::Server server({.assetsDir = VASKOR_ASSETS_DIR});
    const driver::TemporaryFolder data;
    const std::string command = fmt::format("echo $$; exec '" VASKOR_BINARY_DIR
                                            "/bin/vaskor' --user veteran --server {} --data '{}' 2>/dev/null",
                                            server.url(), data.path().string());
    std::FILE* game = popen(command.c_str(), "r");
    pid_t process = 0;
    ASSERT_TRUE(game && std::fscanf(game, "%d", &process) == 1);

    // From outside there is no telling when the button shows, so the player keeps clicking.
    const auto entered = [&] { return !server.requests("game_in.php").empty(); };
    // Stops as soon as the server has received a request for game_in.php, or after 60 rounds.
    for (int second = 0; second < kTimeLimit && !entered(); ++second) {
        // Until the window exists the search fails and && skips the rest, so early rounds do
        // nothing.
        runShell("w=$(xdotool search --name Vaskor) && xdotool windowmove $w 0 0 windowsize $w 800 480 " +
                 clickAt(kEnterButtonAt));
        std::this_thread::sleep_for(1s);
    }
    kill(process, SIGTERM);

    // pclose waits for the game and gives 0 only if it exited by itself with code 0. A game killed
    // outright by the signal would give another status.
    EXPECT_EQ(pclose(game), 0);
    EXPECT_TRUE(entered());
}

}  // namespace
}  // namespace vaskor
