#include "BeginnersGuide.h"

#include "DataRobot.h"
#include "GameData.h"
#include "GuideKit.h"
#include "GuideSteps.h"
#include "LevelUpScreen.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "Payload.h"
#include "Resender.h"
#include "Shutdown.h"

namespace vaskor {
namespace {

// A request whose answer was lost has been carried out, and may be refused ever after.
constexpr int kMostFailures = 5;

// These lie on the hub itself, where a new content does not replace them.
constexpr int kHeroScreens[] = {VIEW_HERO_DETAIL, VIEW_HERO_UPGRADE, VIEW_HERO_EVOLVE};

struct Progress {
    std::optional<GuideStep> step;
    WeakRef<Node> npc_pSelectorTarget;
    bool paused = false;
    int failures = 0;
    Resender endResender;
};

Progress progress;

const ResetAtShutdown kReset{&BeginnersGuide::reset};

void returnToHomeMap() {
    for (const int screen : kHeroScreens) _MainFrameView.removeChildByTag(screen);
    msglayer.removeAllChildren();
    MainFrameScene::setContentVIew(MainView::create());
}

}  // namespace

void BeginnersGuide::reset() {
    progress = {};
    allyPlayerId = 0;
}

void BeginnersGuide::show(GuideStep step, Node& screen) {
    progress.npc_pSelectorTarget = screen.weak_from_this();
    show(step);
}

void BeginnersGuide::show(GuideStep step) {
    progress.step = step;
    progress.failures = 0;
    build();
}

void BeginnersGuide::build() {
    GuideKit::removeLayer();
    progress.paused = upgradeLayer.childByTag(DIALOG_LEVEL_UP) != nullptr;
    if (progress.paused || !progress.step || !_MainFrameView) return;
    if (!buildGuideStep(*progress.step, progress.npc_pSelectorTarget.lock().get())) skipToEnd();
}

void BeginnersGuide::dismiss() {
    progress.step.reset();
    GuideKit::removeLayer();
}

void BeginnersGuide::inBattleView() {
    GuideKit::removeLayer();
}

void BeginnersGuide::retry() {
    ++progress.failures;
    // A new overlay would take the touches from a dialog that has opened in the meantime.
    if (GuideKit::overlay()) return GlobalView::showBeginnersGuideLayer();
    build();
}

bool BeginnersGuide::stuck() {
    return progress.failures >= kMostFailures;
}

void BeginnersGuide::skipToEnd() {
    dismiss();
    // A frame later, because the screen that asked for a step may not have been added yet.
    GuideKit::createOverlay(Z_GUIDE)->after(0, [] {
        returnToHomeMap();
        show(GuideStep::showEndLayer);
    });
}

void BeginnersGuide::pause() {
    // A hidden overlay shows nothing over the level-up screen, and waits for a step that will.
    if (const auto overlay = GuideKit::overlay(); overlay && overlay->visible() && progress.step) build();
}

void BeginnersGuide::resume() {
    if (progress.paused) build();
}

void BeginnersGuide::removeEndLayer() {
    dismiss();
    // The tutorial runs on until the end is answered, and a tap on the map would start its steps again,
    // which nothing undoes once the answer has ended it. The request's wait layer is not enough: the first
    // answer of any other request takes it away, and there is none between two attempts.
    GuideKit::createOverlay(Z_GUIDE);
    requestEnd();
}

void BeginnersGuide::requestEnd() {
    DataRobot::shareDataRobot().overNewPlayer({_MainFrameView.get(), &overNewPlayerFinish});
}

void BeginnersGuide::overNewPlayerFinish(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (progress.endResender.handled(answer, {_MainFrameView.get(), &requestEnd})) return;
    GuideKit::removeLayer();
    if (!answer.ok()) return show(GuideStep::showEndLayer);

    gameData.createDupList(answer["dup_data"]);
    gameData.createSearchDupList(answer["explore_data"]);
    gameData.Setexplore(answer["explore"]);
    gameData.playerData.isnew = 0;
    MainView::offerDailyReward();
}

}  // namespace vaskor
