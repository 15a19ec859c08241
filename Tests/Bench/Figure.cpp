/*
 * Gathers the figures that register themselves during static initialisation, and provides the
 * timing they share: `timeRatio` times both sides with `secondsOf` in each round and takes the
 * `median` of the ratios.
 */
#include "Figure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Window.h"

namespace bench {
namespace {

// A static inside a function is built at its first use, so it is ready for a Figure of another
// file whichever file is initialised first.
std::vector<const Figure*>& registry() {
    static std::vector<const Figure*> figures;
    return figures;
}

}  // namespace

Figure::Figure(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
    // The address is kept, so a figure must outlive every use of `all`.
    registry().push_back(this);
}

std::vector<const Figure*> Figure::all() {
    auto figures = registry();
    std::ranges::sort(figures, {}, &Figure::name);
    return figures;
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Of 15 samples this is index 7, the middle; of 4 it is index 2, the upper of the middle two.
    // With none, `at` throws.
    return samples.at(samples.size() / 2);
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Makes the compiler finish the work's writes to memory before the clock is read again.
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // A statement of its own, because the operands of a division may be evaluated in either
        // order.
        const double subjectSeconds = secondsOf(subject);
        ratios.push_back(subjectSeconds / secondsOf(baseline));
    }
    return median(std::move(ratios));
}

std::unique_ptr<engine::Window> openWindow() {
    std::string error;
    auto window = engine::Window::open({.kind = engine::Window::Kind::OpenGL}, error);
    if (!window) window = engine::Window::open({.kind = engine::Window::Kind::Software}, error);
    if (!window) throw std::runtime_error(error);
    return window;
}

}  // namespace bench
