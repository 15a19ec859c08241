// The hub's operations by which screens and dialogs open another screen.
#include "Answer.h"
#include "ExploreGauges.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"
#include "ZOrders.h"

namespace vaskor {
namespace {

// These stand on the hub itself, above the content layer, and would hide the recharge screen.
constexpr int kScreensOverContent[] = {VIEW_EQUIP_DETAIL, VIEW_HERO_UPGRADE, VIEW_HERO_EVOLVE,
                                       VIEW_HERO_DETAIL};

// When no screen can be made, setContentVIew gets null and the current screen stays.
void open(int viewId) {
    MainFrameScene::setContentVIew(Routes::create(viewId));
}

// The carry-limit dialog's buttons lead away from the exploration screen, whose gauges go with it.
void answerCarryLimit() {
    GameKit::playClickSound();
    exploreGauges = {};
}

void openSale(int viewId) {
    answerCarryLimit();
    msglayer.removeAllChildren();
    open(viewId);
    // Hidden after the screen is opened, since a screen may show the bar while it is being built,
    // as MainView does.
    setbelowMenuVisible(false);
}

}  // namespace

void MainFrameScene::tosearch() {
    if (gameData.dup_main_id <= 0 || gameData.dup_id <= 0) return open(VIEW_EXPLORE_AREAS);
    const auto exploration = Routes::create(VIEW_EXPLORE);
    // Without a new screen the old one stays, and the player still needs the bar there.
    if (exploration) setbelowMenuVisible(false);
    setContentVIew(exploration);
}

void MainFrameScene::tofb() {
    msglayer.removeAllChildren();
    setbelowMenuVisible(true);
    // For an area that is not in the list the dialogs still close and the bar shows, but the
    // content stays.
    if (const auto area = findById(gameData.dupList, gameData.fbMainId)) {
        setContentVIew(Routes::createBattlefieldStages(area->name));
    }
}

// Opens the stages even if the activity is not in the list; `activityName` then keeps its earlier
// value.
void MainFrameScene::toact() {
    if (const auto activity = findById(gameData.activityList, gameData.activityId)) {
        gameData.activityName = activity->name;
    }
    open(VIEW_ACTIVITY_STAGES);
}

void MainFrameScene::topvp() {
    open(VIEW_ARENA);
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
}

void MainFrameScene::toboss() {
    msglayer.removeAllChildren();
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    viewLayer.add(Routes::createWorldBoss());
}

void MainFrameScene::toCheGame() {
    open(VIEW_GATE_LIST);
}

void MainFrameScene::storelayer() {
    open(VIEW_STORE);
}

void MainFrameScene::tostoreview() {
    const auto content = viewLayer.get();
    // With fewer than two screens nothing happens at all, and open dialogs stay too.
    if (!content || content->children().size() < 2) return;
    open(VIEW_ITEM_SHOP);
    msglayer.removeAllChildren();
}

// Clears the hub's own detail screens as well as the content layer, because emptying the layer
// alone would leave them on top.
void MainFrameScene::getStorCredit(int returnViewId) {
    for (const int viewId : kScreensOverContent) _MainFrameView.removeChildByTag(viewId);
    viewLayer.removeAllChildren();
    viewLayer.add(Routes::createRecharge(returnViewId));
}

void MainFrameScene::Nogolt() {
    msglayer.removeAllChildren();
    // A popup stands on the hub itself, so clearing the dialog layer does not reach it.
    _MainFrameView.removeChildByTag(TAG_HUB_POPUP);
    getStorCredit(preViewIDForMoney);
}

void MainFrameScene::toheroview() {
    answerCarryLimit();
    // The content is emptied only once the feeding screen exists. That screen goes on the hub, not
    // into the content layer, so setContentVIew cannot do the swap.
    if (const auto feeding = Routes::createHeroFeeding(nullptr)) {
        viewLayer.removeAllChildren();
        _MainFrameView.add(feeding, {.z = Z_HERO_SCREEN});
    }
    msglayer.removeAllChildren();
}

void MainFrameScene::toherosellview() {
    openSale(VIEW_HERO_SELL);
}

void MainFrameScene::toEquipSellview() {
    openSale(VIEW_EQUIP_SELL);
}

void MainFrameScene::toselectheroview() {
    msglayer.removeAllChildren();
    open(VIEW_SELECT_MEMBER);
}

void MainFrameScene::toMainViewForBegunnersGuide() {
    // The map comes first, so that the prompt appears over the new map and not over the screen it
    // replaces.
    setContentVIew(MainView::create());
    Guide::promptNextChapter();
}

void MainFrameScene::getactlistfin(const Answer& answer) {
    // A failed answer leaves the activities already held.
    if (answer.ok()) gameData.createActivity(answer["activity_data"]);
}

}  // namespace vaskor
