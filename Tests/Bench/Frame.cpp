// `frame`: updating and drawing the busiest frame of a battle, against bare SDL repeating its draw calls.
#include "Common.h"
#include "Figure.h"
#include "GLUserData.h"
#include "SignIn.h"
#include "StageBattle.h"
#include "ViewIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace vaskor;

constexpr int kFramesBetweenLooks = 5;
constexpr int kLongestBattleFrames = 60 * 180;

/// The least of a few runs, so that a hiccup of the machine does not pass for a busy frame.
double costOf(const std::function<void()>& work) {
    return std::min({bench::secondsOf(work), bench::secondsOf(work), bench::secondsOf(work)});
}

double playBattle(driver::Driver& game, Window& window) {
    double busiest = 0;
    double ratio = 0;
    for (int frame = 0; game.view(VIEW_BATTLE); frame += kFramesBetweenLooks) {
        if (frame > kLongestBattleFrames) throw std::runtime_error("the battle did not end");
        game.step(kFramesBetweenLooks - 1);
        // An update cannot be repeated, so it is timed once.
        const double update = bench::secondsOf([] { director().step(); });
        if (!game.view(VIEW_BATTLE)) break;

        const auto bare = window.recordFrame();
        const double cost = costOf(bare);
        if (cost <= busiest) continue;
        busiest = cost;
        ratio = bench::timeRatio([&] { window.draw(); }, bare) + update / cost;
    }
    return ratio;
}

double measure() {
    const LogSink usualLog = setLogSink([](std::string_view) {});
    const auto window = bench::openWindow();
    driver::Driver game({.user = "veteran"});
    game.device().launch();
    driver::reachLoginFace(game);
    driver::enterHub(game);
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    GLUserData::save(SLOT_BATTLE_SPEED, "3");
    driver::enterThreeWaveStage(game);

    const double ratio = playBattle(game, *window);
    setLogSink(usualLog);
    return ratio;
}

const bench::Figure frame{"frame", 1.15, measure};

}  // namespace
