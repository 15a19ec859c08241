// vaskor: the game in a desktop window.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Device.h"
#include "GameNative.h"
#include "engine/Audio.h"
#include "engine/Window.h"

namespace {

void play(const desktop::Options& options) {
    std::string error;
    const auto window =
        engine::Window::open({.kind = engine::Window::Kind::Desktop, .title = "Vaskor"}, error);
    if (!window) throw std::runtime_error(error);

    // Declared after the window, so it is destroyed first, and its destructor ends the game while
    // the window still exists.
    desktop::Device device(options, {});
    engine::audio::open();
    device.launch();
    window->run({.minimised = vaskor::native::nativeOnPause, .restored = vaskor::native::nativeOnResume});
    engine::audio::close();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The data folder is set before the options are declared, because its value becomes the
        // default shown in the help.
        desktop::Options options{.data = desktop::userDataFolder()};
        CLI::App app{"Plays Vaskor in a window.", "vaskor"};
        desktop::declareOptions(app, options);
        // Returns from main itself for --help or a bad option, so `play` runs only with parsed
        // options.
        CLI11_PARSE(app, argc, argv);
        play(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "vaskor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
