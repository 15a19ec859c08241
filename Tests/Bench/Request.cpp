// A command's round trip to the sandbox server, without the wait for the next frame, as a share of one frame.
#include "DataRobot.h"
#include "Figure.h"
#include "GameData.h"
#include "SignIn.h"
#include "engine/MainThread.h"
#include "engine/Workers.h"

#include <stdexcept>

namespace {

using namespace vaskor;

constexpr int kRounds = 101;

double measure() {
    driver::Driver game({.user = "veteran"});
    gameData.createLoginData(std::string_view(driver::fetchEntryAnswer(game)));
    const auto screen = make<Layer>();

    const auto roundTrip = [&] {
        bool accepted = false;
        DataRobot::shareDataRobot().loadNoti({screen, [&](const Answer& answer) { accepted = answer.ok(); }});
        workers::waitUntilIdle(std::chrono::seconds(10));
        runPostedWork();
        if (!accepted) throw std::runtime_error("the sandbox server did not accept the command");
    };
    const LogSink usualLog = setLogSink([](std::string_view) {});
    std::vector<double> samples(kRounds);
    for (double& seconds : samples) seconds = bench::secondsOf(roundTrip);
    setLogSink(usualLog);
    return bench::median(samples) / kStepSeconds;
}

const bench::Figure request{"request", 0.25, measure};

}  // namespace
