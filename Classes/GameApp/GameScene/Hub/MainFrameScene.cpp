/*
 * Assembles the hub, switches its tabs and spreads new player data to everything that shows it.
 * init() registers the hub first, then builds header, bar and layers, then the timers and polls,
 * and last the first screen. Most entry points are static and look the running hub up through
 * _MainFrameView, so they do nothing when there is none. Data from the server enters through
 * updatePlayerData, which merges it, celebrates a new level and, on request, refreshes the gauges
 * and restarts the regeneration.
 */
#include "MainFrameScene.h"

#include <algorithm>

#include "ActivityPage.h"
#include "BottomBar.h"
#include "ExploreGauges.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubHeader.h"
#include "HubPolls.h"
#include "LevelUpScreen.h"
#include "MainView.h"
#include "ModalOrder.h"
#include "NoticeLine.h"
#include "PaymentPoll.h"
#include "Regeneration.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "Shutdown.h"
#include "Widgets.h"
#include "ZOrders.h"
#include "playerDataView.h"

namespace vaskor {
namespace {

// The screens of these tabs are looked for in viewLayer by the tab's own id, see screenIsMissing.
constexpr int kBottomTabs[] = {VIEW_TEAM, VIEW_BAG, VIEW_MAIN, VIEW_STORE, VIEW_SOCIAL};
// Selector accepts these as well, but a second tap on one of them does not rebuild its screen.
constexpr int kOtherTabs[] = {VIEW_SYSTEM, VIEW_EXPLORE, VIEW_FRIENDS};

constexpr const char* kSheetsReleasedOnExit[] = {
    "res.team", "res.system", "res.start", "res.shop",    "res.scene",  "res.reg", "res.newplayer",
    "res.icon", "res.friend", "res.fight", "res.explore", "res.effect", "res.ad"};

constexpr int kWarWillAskedBelow = 100;

// Both values are static and outlive a hub, so they are set back here.
const ResetAtShutdown kReset{[] {
    MainIndex = 0;
    MainFrameScene::upgradeShowFin = false;
}};

bool isAmong(int tag, const auto& tags) {
    return std::ranges::find(tags, tag) != std::end(tags);
}

// Whether a tap on the current tab has to build that tab's screen again.
bool screenIsMissing(int tab) {
    // True when another screen has taken the tab's place, such as the item shop opened by
    // goStoreForNoCoin. For the team tab it is also true when further screens lie on top, so that
    // a tap returns to the plain team screen.
    const auto content = viewLayer.get();
    if (!content || !isAmong(tab, kBottomTabs)) return false;
    return !content->childByTag(tab) || (tab == VIEW_TEAM && content->children().size() > 1);
}

// The screen is created before the old one is removed, so an id without a screen leaves the
// present content standing. The tutorial is told after the screen is in place.
void switchToTab(int tab) {
    if (!isAmong(tab, kBottomTabs) && !isAmong(tab, kOtherTabs)) return;
    const auto screen = Routes::create(tab);
    if (!screen) return;
    if (tab == VIEW_EXPLORE) setbelowMenuVisible(false);
    MainFrameScene::setContentVIew(screen);
    Guide::tabOpened(*screen);
}

}  // namespace

Ref<Scene> MainFrameScene::scene() {
    auto scene = make<Scene>();
    scene->add(makeScreen<MainFrameScene>(TAG_VIEW_DEFAULT));
    return scene;
}

// Null while no hub is registered, or when the registered node is not of this class; callers have
// to check.
Ref<MainFrameScene> MainFrameScene::getMainFrameScene() {
    return std::dynamic_pointer_cast<MainFrameScene>(_MainFrameView.get());
}

bool MainFrameScene::init() {
    // Comes first because the switches below and the static methods find the hub through it.
    _MainFrameView.set(ref());
    // The switches capture nothing and look the hub up on each call, so one that is called after
    // the hub has gone has no effect.
    hubSwitches = {
        .belowMenuVisible =
            [](bool visible) {
                if (const auto hub = getMainFrameScene()) hub->bottomBar_->setVisible(visible);
            },
        .belowMenuEnabled =
            [](bool enabled) {
                if (const auto hub = getMainFrameScene()) hub->bottomBar_->setEnabled(enabled);
            },
        .upMenuEnabled =
            [](bool enabled) {
                // Of the header's two buttons this reaches the system button alone; the profile
                // button has setProfileButtonEnabled.
                if (const auto hub = getMainFrameScene()) hub->header_->systemButton().setEnabled(enabled);
            },
    };

    GLRes::loadRes("res.main.rzp");
    add(picture("底图.png"), kScreenCentre);
    header_ = make<HubHeader>(*this, &showPlayerData, &Selector);
    bottomBar_ = make<BottomBar>(*this, &Selector);
    // The layers have to exist before setContentVIew and the greeting, which put screens on them.
    addLayers();

    stamina_ = make<Regeneration>(*this, Regeneration::kStamina);
    warWill_ = make<Regeneration>(*this, Regeneration::kWarWill);
    payment_ = make<PaymentPoll>(*this, *bottomBar_);
    startPolls();

    setContentVIew(MainView::create());
    GameKit::playGameBackground();
    greetPlayer();
    startRegeneration();
    return true;
}

// The layers are children of the hub, while other code reaches them through these global
// references. Their z orders decide what covers what.
void MainFrameScene::addLayers() {
    viewLayer.set(add(make<Layer>(), {.z = Z_VIEW_LAYER}));
    msglayer.set(add(make<Node>(), {.z = Z_DIALOG_LAYER}));
    upgradeLayer.set(add(make<Layer>(), {.z = Z_LEVEL_UP_LAYER}));
    MessageBoxLayer.set(add(make<Layer>(), {.z = Z_MESSAGE_LAYER}));
    MessageBoxLayerForShow.set(add(make<Layer>(), {.z = Z_TOAST_LAYER}));
}

void MainFrameScene::startPolls() {
    polls_ = make<HubPolls>(*this);
    polls_->startBadgePoll();
    // The notice line gets a callback that updates the badge from the flags fetched by the badge
    // poll.
    header_->noticeLine().start({this, [this] { bottomBar_->updateNewIcon(); }});
}

void MainFrameScene::greetPlayer() {
    // Reads the flag and clears it in one step, even when the tutorial keeps the page from
    // showing, so the page is not brought up by a later hub on the same flag.
    const bool hasPage = std::exchange(gameData.sysData.show_web, false);
    if (Guide::active()) {
        Guide::hubEntered();
        toMainViewForBegunnersGuide();
    } else if (hasPage && gameData.playerData.isnew == 0) {
        add(ActivityPage::create({this, [this] { polls_->NoticeCommit(); }}), {.z = Z_ACTIVITY_WEB});
    }
}

// Runs at the start and again after every refresh of the player's values, so a countdown that was
// stopped or suspended gets going again.
void MainFrameScene::startRegeneration() {
    warWill_->start();
    stamina_->start();
}

void MainFrameScene::onEnter() {
    GlobalView::onEnter();
    // The web view covers the day's reward dialog, whose buttons cannot be reached until the page is closed.
    if (const auto page = childByTag(DIALOG_ACTIVITY_WEB)) takeTouchesFirst(*page);
}

void MainFrameScene::onExit() {
    GlobalView::onExit();
    // A successor that was built before this hub left owns the layers by now.
    if (_MainFrameView.get().get() != this) return;

    MessageBoxLayer.removeAllChildren();
    MessageBoxLayerForShow.removeAllChildren();
    // The references are dropped after the layers are emptied, as the calls above still need them.
    resetHubLayers();
    upgradeLayer.reset();
    releaseSheets(kSheetsReleasedOnExit);
}

// Replaces the content; a null view leaves the present one. The two team boss screens hang on the
// hub itself and would otherwise stay over the new content.
void MainFrameScene::setContentVIew(const Ref<Node>& view) {
    if (!view) return;
    _MainFrameView.removeChildByTag(VIEW_TEAM_BOSS_READY);
    _MainFrameView.removeChildByTag(VIEW_TEAM_BOSS_HEROES);
    viewLayer.removeAllChildren();
    viewLayer.add(view);
}

// Removes the node only if it is a direct child of the content layer, so a node that sits
// elsewhere is left alone.
void MainFrameScene::removeChildren(Node& child) {
    if (child.parent() == viewLayer.get().get()) child.removeFromParent();
}

// The tag of the tapped button is the view id of the tab. A new tab is switched to, while the
// current one is rebuilt only if its screen is missing; otherwise the tap just plays the sound.
void MainFrameScene::Selector(Node& sender) {
    GameKit::playClickSound();
    // The screen that is being left may have switched either menu off, and not every tab switches them on.
    setbelowMenuEnabled(true);
    // Comes before the switch, so that a new screen can turn a menu off again while it is built.
    setUpMenuEnabled(true);
    const int tab = sender.tag();
    if (tab != MainIndex) {
        switchToTab(tab);
        MainIndex = tab;
    } else if (screenIsMissing(tab)) {
        setContentVIew(Routes::create(tab));
    }
}

void MainFrameScene::setNewIconVisible(bool visible) {
    if (const auto hub = getMainFrameScene()) hub->bottomBar_->setNewIconVisible(visible);
}

void MainFrameScene::setProfileButtonEnabled(bool enabled) {
    if (const auto hub = getMainFrameScene()) hub->header_->profileButton().setEnabled(enabled);
}

// Null data changes nothing and also skips the refresh. Without `refresh` the record changes but
// the gauges keep their old values until someone calls the overload below.
void MainFrameScene::updatePlayerData(JsonView playerData, bool refresh) {
    if (playerData.isNull()) return;
    PlayerData& player = gameData.playerData;
    player.merge(playerData);
    // Going from 11 to 12, the screen shows "11 -> 12" and oldLevel becomes 12, so the next data
    // with level 12 does not celebrate again.
    if (player.oldLevel != player.level) {
        isupgrade();
        player.oldLevel = player.level;
    }
    if (const auto hub = getMainFrameScene()) {
        // The new values may have filled a gauge, and its countdown then has nothing left to do.
        hub->stamina_->stopIfFull();
        hub->warWill_->stopIfFull();
    }
    gameData.openDupByPlayerLevel(player.level);
    if (refresh) updatePlayerData();
}

// Shows the record as it stands, without merging anything, and restarts the regeneration last.
void MainFrameScene::updatePlayerData() {
    const auto hub = getMainFrameScene();
    if (!hub) return;
    hub->header_->refresh();
    hub->bottomBar_->refresh();
    exploreGauges.refresh();
    hub->startRegeneration();
}

void MainFrameScene::isupgrade() {
    LevelUpScreen::show();
}

void MainFrameScene::showPlayerData() {
    GameKit::playClickSound();
    msglayer.add(playerDataView::create());
}

void MainFrameScene::playerPhyTimer() {
    if (const auto hub = getMainFrameScene()) hub->stamina_->start();
}

// Asks at 99 or less; from 100 on no request is made.
void MainFrameScene::updateWarWill() {
    const auto hub = getMainFrameScene();
    if (hub && gameData.playerData.war_will < kWarWillAskedBelow) hub->warWill_->ask();
}

// The stamina countdown is halted before the request, so that it does not run on with values from
// before the pause. The handling of the answer ends in updatePlayerData(), which starts it again.
void MainFrameScene::updateWithComeback() {
    const auto hub = getMainFrameScene();
    if (!hub) return;
    hub->stamina_->suspend();
    hub->polls_->comeback();
}

void MainFrameScene::alipayReturnBack() {
    if (const auto hub = getMainFrameScene()) hub->payment_->start();
}

}  // namespace vaskor
