// The benchmark's figures. Each is a ratio of two things measured within the same run, so that it means
// the same on a fast and on a slow machine. A file adds one by defining a Figure at namespace scope:
//
//     const bench::Figure digest{"digest", 1.1, [] { return bench::timeRatio(digestPacks, runMd5sum); }};
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Window;
}

namespace bench {

struct Figure {
    Figure(std::string name, double limit, std::function<double()> measure);

    // Every figure of the program, by name.
    static std::vector<const Figure*> all();

    std::string name;
    double limit;  // The most that the ratio should be.
    std::function<double()> measure;
};

constexpr int kDefaultRounds = 15;

double median(std::vector<double> samples);

// How long one call of `work` takes, in seconds.
double secondsOf(const std::function<void()>& work);

// The median of `subject`'s time over `baseline`'s. They take turns, so both meet the same machine load.
double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline,
                 int rounds = kDefaultRounds);

// A window off screen to draw in: OpenGL where it can be had, as on a phone, else the processor.
std::unique_ptr<engine::Window> openWindow();

}  // namespace bench
