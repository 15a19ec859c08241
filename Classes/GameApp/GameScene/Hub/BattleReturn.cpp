// The hub's operations that lead from a finished battle to the next screen.
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "LevelUpScreen.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "ModalOrder.h"
#include "ScreenRoutes.h"
#include "Shutdown.h"
#include "StageCompletePanel.h"

namespace vaskor {
namespace {

using Hub = MainFrameScene;

const ResetAtShutdown kReset{[] {
    Hub::EndJson = {};
    Hub::battleffan = nullptr;
}};

void mergePlayerData() {
    Hub::updatePlayerData(JsonView(Hub::EndJson)["player_data"], true);
}

// A level-up screen that the merge has raised lies above the screen and the dialogs that follow, and must
// take their taps first.
void keepLevelUpOnTop() {
    if (const auto levelUp = upgradeLayer.childByTag(DIALOG_LEVEL_UP)) takeTouchesFirst(*levelUp);
}

void returnToExploration() {
    if (Guide::active()) {
        viewLayer.add(MainView::create());
        return Hub::toMainViewForBegunnersGuide();
    }
    Hub::searchLayer();
}

// The dialog shows the friendship points held, so the points that the fight has brought are taken over
// before it opens.
void openAddAllyDialog(int kind) {
    mergePlayerData();
    Hub::addFightFriend(Hub::battleffan, kind);
    keepLevelUpOnTop();
}

void returnToBattlefield() {
    const JsonView result = Hub::EndJson;
    if (result.has("level")) gameData.openDupByPlayerLevel(result["level"].integer());
    if (!Guide::active()) return openAddAllyDialog(BATTLE_KIND_DUNGEON);
    // The tutorial's chart opens the dialog later.
    Guide::battlefieldFightReturned();
    mergePlayerData();
}

void returnToActivity() {
    openAddAllyDialog(BATTLE_KIND_ACTIVITY);
}

void returnToFriends() {
    Hub::setContentVIew(Routes::create(VIEW_FRIENDS));
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
}

// When the player's new values are taken over: before the next screen is built, after it, not at all, or
// when the way back itself says.
enum class Merge { First, Last, Never, OnTheWay };

struct WayBack {
    int kind;
    Merge merge;
    void (*open)();
};

constexpr WayBack kWaysBack[] = {
    {BATTLE_KIND_EXPLORE_BOSS, Merge::First, returnToExploration},
    {BATTLE_KIND_DUNGEON, Merge::OnTheWay, returnToBattlefield},
    {BATTLE_KIND_ACTIVITY, Merge::OnTheWay, returnToActivity},
    {BATTLE_KIND_ARENA, Merge::First, Hub::topvp},
    {BATTLE_KIND_EXPLORE_PLAYER, Merge::Last, Hub::searchLayer},
    {BATTLE_KIND_WORLD_BOSS, Merge::First, Hub::toboss},
    {BATTLE_KIND_GATE, Merge::First, Hub::toCheGame},
    {BATTLE_KIND_FRIEND_DUEL, Merge::Never, returnToFriends},
};

}  // namespace

void MainFrameScene::BattleReturn(Json::Value result, int kind, Ref<FightingFriend> ally) {
    EndJson = std::move(result);
    battleffan = std::move(ally);
    GameKit::playGameBackground();

    for (const WayBack& way : kWaysBack) {
        if (way.kind != kind) continue;
        if (way.merge == Merge::First) mergePlayerData();
        way.open();
        if (way.merge == Merge::First) keepLevelUpOnTop();
        if (way.merge == Merge::Last) mergePlayerData();
    }
}

void MainFrameScene::searchLayer() {
    if (!StageCompletePanel::stageBossBeaten()) return tosearch();
    setContentVIew(Routes::create(VIEW_EXPLORE_AREAS));
    CheckisFinish(EndJson);
}

void MainFrameScene::CheckisFinish(JsonView result) {
    if (!StageCompletePanel::hasNextStage()) return StageCompletePanel::openStageList();
    StageCompletePanel::show();
    gameData.exploreFinishJson = result.raw();
}

}  // namespace vaskor
