#include "StageCompletePanel.h"

#include <fmt/core.h>

#include "ExploreEvents.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr const char* kPanel = "探险完成-底图.png";
constexpr int kZ = 30;
constexpr Point kPanelStart{920, 480};
constexpr Point kPanelNearlyAt{340, 480};
constexpr float kSlideSeconds = 0.2f;
constexpr Point kTitleAt{240, 235};

struct Choice {
    ButtonArt art;
    Point at;
    void (*handler)();
};

constexpr Choice kChoices[] = {
    {{"探险过关返回按钮1.png", "探险过关返回按钮2.png"}, {90, 110}, StageCompletePanel::backToSearchDupList},
    {{"继续探险按钮1.png", "继续探险按钮2.png"}, {283, 110}, StageCompletePanel::NextFin},
    {{"再探一次按钮1.png", "再探一次按钮2.png"}, {512, 110}, StageCompletePanel::ThisFin},
};

// The area of the next stage, which is its "dup".
JsonView nextArea() {
    return JsonView(MainFrameScene::EndJson)["explore_dup_data"];
}

void close() {
    GameKit::playClickSound();
    msglayer.removeAllChildren();
    GLRes::unloadTexture(kPanel);
}

void advanceToNextStage() {
    if (StageCompletePanel::hasNextStage()) {
        gameData.updateSearchDupList(nextArea());
    } else {
        gameData.clearallSearchDup();
    }
    // Both read as 0 when there is no next stage.
    gameData.dup_main_id = nextArea()["id"].integer();
    gameData.dup_id = nextArea()["dup"]["id"].integer();
}

}  // namespace

void StageCompletePanel::show() {
    loadSheet("res.explore");
    const auto modal = msglayer.add(make<GLModeLayer>(), {.z = kZ, .tag = DIALOG_EXPLORE_DONE});

    const auto panel = modal->add(picture(kPanel), kPanelStart, kZ);
    panel->run(act::sequence(
        {act::moveTo(kSlideSeconds, kPanelNearlyAt), act::moveTo(kSlideSeconds, kScreenCentre)}));
    const std::string title =
        fmt::format("{} - {}", nextArea()["name"].text(), nextArea()["dup"]["name"].text());
    panel->add(shadowLabel(title, 30, kWhite, kLowerLeft), kTitleAt, kZ);

    const auto menu = addMenu(*panel, kZ);
    for (const Choice& choice : kChoices) menu->add(button(choice.art, choice.handler), choice.at);
    modal->setSubMenu(menu);
}

bool StageCompletePanel::stageBossBeaten() {
    return JsonView(MainFrameScene::EndJson)["is_pass"].flag() &&
           JsonView(gameData.exploreEventJson)["type"].integer() == EXPLORE_EVENT_STAGE_BOSS;
}

bool StageCompletePanel::hasNextStage() {
    return nextArea().isObject() && !nextArea().raw().empty();
}

void StageCompletePanel::openStageList() {
    gameData.dup_id = -1;
    MainFrameScene::setContentVIew(Routes::createExploreStages(gameData.searchDupName));
}

void StageCompletePanel::backToSearchDupList() {
    close();
    gameData.updateSearchDupList(nextArea());
    openStageList();
}

void StageCompletePanel::NextFin() {
    close();
    if (stageBossBeaten()) advanceToNextStage();
    MainFrameScene::tosearch();
}

void StageCompletePanel::ThisFin() {
    close();
    gameData.updateSearchDupList(nextArea());
    MainFrameScene::tosearch();
}

}  // namespace vaskor
