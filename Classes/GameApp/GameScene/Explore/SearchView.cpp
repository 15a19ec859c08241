/*
 * Builds the exploration screen, loads the stage or gate to explore, and handles the way out, the
 * change of hero and the dialogs at the end. Gate mode must be set before onEnter, which builds
 * either the gate's chat or the team icons. A stage is requested at the end of onEnter, a gate
 * already by isdimen. LoadBeginFin then fills in the terms and moves the phase to idle, before
 * which beginrun refuses to step. The chosen area, stage and hero are kept in gameData, where
 * other screens share them.
 */
#include "SearchView.h"

#include <fmt/core.h>

#include "CardSprite.h"
#include "DataRobot.h"
#include "ExplorePanel.h"
#include "ExploreRoad.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "GateChat.h"
#include "Guide.h"
#include "IconSprite.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "SearchDetailListView.h"
#include "Sheets.h"
#include "TalkBubbles.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

constexpr Point kReturnAt{520, 76};
constexpr Point kAutoExploreAt{560, 768};

constexpr Point kLeaderIconAt{81, 300};
constexpr float kIconPitch = 120;
constexpr int kMostMembers = 4;
constexpr Point kIconLevelAt{46, -2};

constexpr const char* kDonePanel = "探险完成-底图.png";
constexpr Point kDonePanelStart{920, 480};
constexpr Point kDonePanelNearlyAt{340, 480};
constexpr Point kDoneButtonAt{320, 390};

constexpr int kPanelZ = 4;
constexpr int kFlyingIconZ = 5;
constexpr int kPendingZ = 7;
constexpr int kChatZ = 10;
constexpr int kDonePanelZ = 10;

constexpr const char* kIdleTalkTimer = "idle talk";
constexpr float kFirstIdleTalkSeconds = 0.85f;

Ref<DupMainItem> currentArea() {
    return findById(gameData.searchDupList, gameData.dup_main_id);
}

// Null if the area is unknown or does not hold the stage, as when dup_id is -1, so callers must
// check.
Ref<DupItem> currentStage() {
    const auto area = currentArea();
    return area ? findById(area->dup, gameData.dup_id) : nullptr;
}

void chooseFirstStageIfNone() {
    // Both ids must be zero. A dup_id of -1 marks a stage deliberately forgotten, and is not
    // replaced here.
    if (gameData.dup_main_id != 0 || gameData.dup_id != 0 || gameData.searchDupList.empty()) return;
    const DupMainItem& area = *gameData.searchDupList.front();
    gameData.dup_main_id = area.id;
    if (!area.dup.empty()) gameData.dup_id = area.dup.front()->id;
}

}  // namespace

Ref<SearchView> SearchView::create() {
    return makeScreen<SearchView>(VIEW_EXPLORE);
}

Ref<SearchView> SearchView::createInGate(int gateId) {
    auto screen = create();
    // Tells code outside this screen that a gate is being explored; onExit resets it to 0.
    gameData.exploreGateMode = EXPLORE_GATE_MODE;
    screen->isdimen(true, gateId);
    return screen;
}

void SearchView::isdimen(bool gate, int gateId) {
    gateMode = gate;
    gameData.exploreGateId = gateId;
    FirstRunSearch();
}

void SearchView::onEnter() {
    GlobalView::onEnter();
    GameKit::playInExplore();
    if (!Guide::active()) setUpMenuEnabled(false);
    setbelowMenuVisible(false);
    loadSheet("res.explore");
    loadSheet("res.fight");

    const auto area = currentArea();
    // Without a known area the road falls back to scene "001".
    road_ = make<ExploreRoad>(*this, area ? area->scene_filesign : "001");
    panel_ = add(ExplorePanel::create(gateMode, {this, &SearchView::beginrun}), {.z = kPanelZ});
    // Holds the step's delayed calls and passing pictures on a node of their own, so beginrun can
    // stop them together without touching the rest of the screen.
    pending_ = add(make<Node>(), {.z = kPendingZ});
    addButtons();
    addWalkingHero();
    if (gateMode) {
        chat_ = add(make<GateChat>(gameData.exploreGateId), {.z = kChatZ});
    } else {
        addTeamIcons();
    }
    // Must come before the area name is looked up and the stage is requested, since both use the
    // ids it may set.
    chooseFirstStageIfNone();
    // Known before the stage answer, so that a stage that cannot be entered still leads back to a stage list
    // with its area's name.
    if (const auto chosen = currentArea()) areaName = chosen->name;
    if (!gateMode) FirstRunSearch();
}

void SearchView::onExit() {
    GlobalView::onExit();
    gameData.exploreGateMode = 0;
}

void SearchView::GetOut() {
    GlobalView::GetOut();
    setUpMenuEnabled(true);
}

void SearchView::addButtons() {
    returnButton =
        add(GLSprite::create("探险_返回按钮1.png", "探险_返回按钮2.png", {this, &SearchView::returnSel}),
            kReturnAt, kPanelZ);
    heroMenu = addMenu(*this, kPanelZ);
    // The two switch buttons share one place and one handler; showAutoExplore keeps exactly one of
    // them visible.
    autoOnButton = add(GLSprite::create("自动探险按钮2.png", {this, &SearchView::AutoSearchSelect}),
                       {.at = kAutoExploreAt, .z = kPanelZ, .visible = false});
    autoOffButton = add(GLSprite::create("自动探险按钮1.png", {this, &SearchView::AutoSearchSelect}),
                        kAutoExploreAt, kPanelZ);
}

void SearchView::addWalkingHero() {
    auto hero = findById(gameData.heroList, gameData.exploreHeroId);
    // If the chosen hero is no longer in the list the leader walks instead, and his id is written
    // back. With neither, an empty card face is used.
    if (!hero) hero = findBy(gameData.heroList, &HeroData::is_leader, 1);
    if (hero) gameData.exploreHeroId = hero->id;
    heroCard = add(CardSprite::create(hero ? CardFace::of(*hero) : CardFace{}, kHeroAt),
                   {.z = kCardZ, .scale = kCardScale});
    heroCard->setHeroid(gameData.exploreHeroId);
}

void SearchView::addTeamIcons() {
    int members = 0;
    for (const auto& hero : gameData.heroList) {
        const bool leads = hero->is_leader == 1;
        // The leader passes wherever he stands in the list and takes slot 0. Others need to be in
        // the team and fill slots 1 to 4, so the icons stand at x 81, 201, 321, 441 and 561.
        if (!leads && (hero->inteam != 1 || members == kMostMembers)) continue;
        const int slot = leads ? 0 : ++members;
        const auto icon = IconSprite::create(*hero);
        icon->add(label(fmt::format("Lv.{}", hero->level), 24), kIconLevelAt, 5);
        const Point at = kLeaderIconAt + Point{kIconPitch * static_cast<float>(slot), 0};
        const auto item =
            heroMenu->add(button(icon, {this, &SearchView::ChangeHero}), {.at = at, .tag = slot});
        // The tag is just the slot, so the hero's id is stored for ChangeHero to find him by.
        item->setUserData(hero->id);
        ++teamIconCount;
    }
}

void SearchView::FirstRunSearch() {
    requestStage();
    GameKit::playSearchBackground();
}

// In a gate the mode constant takes the place of the area id and the gate id that of the stage id.
// It is apart from FirstRunSearch so that a retry does not start the music again.
void SearchView::requestStage() {
    DataRobot::shareDataRobot().BeginSreach(gateMode ? EXPLORE_GATE_MODE : gameData.dup_main_id,
                                            gateMode ? gameData.exploreGateId : gameData.dup_id,
                                            {this, &SearchView::LoadBeginFin});
}

void SearchView::LoadBeginFin(const Answer& answer) {
    // The answer may come after the screen has gone, so running() is tested before any member is
    // used. The resender then has first claim on it.
    if (!running() || stageResender_.handled(answer, {this, &SearchView::requestStage})) return;
    if (!answer.ok()) {
        // A guided player has no back button.
        if (Guide::active()) return offerRetry(answer, {this, &SearchView::requestStage});
        showRefusal(answer);
        if (!gateMode) leaveRefusedStage();
        return;
    }
    scheduleOnce(kIdleTalkTimer, kFirstIdleTalkSeconds, &SearchView::UnRunTalk);
    if (gateMode) {
        enterGate(answer);
    } else {
        enterStage(answer);
    }
    panel_->showProgress(answer["finish_rate"].integer());
    // Set after the terms are filled in, so that stepPhy is known before a step can be charged.
    setPhase(Phase::Idle);
    goOnIfAutomatic();
}

void SearchView::leaveRefusedStage() {
    // Forgotten as the way back from a cleared stage forgets it, so that the home map's explore button leads
    // to the areas rather than to the same refusal; the stage list shows what the stage needs.
    gameData.dup_id = -1;
    returnSel();
}

// A gate has no entry in the stage list, so its cost, gains and title come from the answer itself.
void SearchView::enterGate(const Answer& answer) {
    stepPhy = answer["step_phy"].integer();
    panel_->showStepTerms(answer["step_gold"].integer(), answer["step_exp"].integer(), stepPhy);
    panel_->showTitle(answer["title"].text());
    chat_->start();
}

void SearchView::enterStage(const Answer& answer) {
    // The server's ids replace those that were asked for. They must be stored before currentStage,
    // which searches by them.
    gameData.dup_main_id = answer["dup_main_id"].integer();
    gameData.dup_id = answer["dup_id"].integer();
    gameData.step = answer["step"].integer();
    gameData.battleSceneFilesign = answer["scene_filesign"].text();
    stepCount = answer["step_count"].integer();
    if (const auto stage = currentStage()) {
        areaName = gameData.searchDupName = currentArea()->name;
        stepPhy = stage->step_phy;
        stageState = stage->state;
        panel_->showTitle(fmt::format("{} - {}", areaName, stage->name));
        panel_->showStepTerms(stage->explore_gold, stage->explore_exp, stepPhy);
        panel_->showStory(stage->story);
    }
    // Automatic exploring is for cleared stages. The saved switch is reset first, or one left on
    // in a cleared stage would be restored here by the next line.
    if (stageState != STAGE_CLEARED) GLUserData::save(SLOT_AUTO_EXPLORE, "false");
    showAutoExplore(GLUserData::load(SLOT_AUTO_EXPLORE) == "true");
}

// The stamina mayStep requires. In a stage it is a separate field from step_phy, the amount
// chargeStep takes.
int SearchView::DupUsePhy() const {
    if (gateMode) return stepPhy;
    const auto stage = currentStage();
    return stage ? stage->phy_strength : 0;
}

void SearchView::UnRunTalk() {
    if (!encounterShown && !gateMode) showIdleTalk(*this, teamIconCount);
    // Reschedules itself after roughly 4.5 to 14.9 seconds, even when nothing was said, so the
    // talk picks up again after an encounter.
    scheduleOnce(kIdleTalkTimer, static_cast<float>(randomInt(45, 149)) / 10, &SearchView::UnRunTalk);
}

void SearchView::ChangeHero(Node& item) {
    const auto hero = findById(gameData.heroList, item.userData<int>());
    // The hero cannot change during a step, and tapping the one already walking does nothing.
    if (stepBusy() || !hero || hero->id == heroCard->getHeroid()) return;
    // Set before the icon flies. The card is replaced when it lands 0.3 seconds later, and
    // addWalkingHero reads the new id then.
    gameData.exploreHeroId = hero->id;
    add(IconSprite::create(*hero), item.position(), kFlyingIconZ)
        ->run(act::sequence({act::moveTo(0.3f, heroCard->position()),
                             act::call(this, &SearchView::changeCard), act::remove()}));
}

void SearchView::changeCard() {
    GameKit::playJump();
    heroCard->removeFromParent();
    addWalkingHero();
}

void SearchView::returnSel() {
    // Leaving is refused while a step is busy, since its answer and event still need this screen.
    if (stepBusy()) return;
    if (gateMode) {
        goTo(VIEW_GATE_LIST);
        return;
    }
    replaceWith(SearchDetailListView::create(areaName));
    MainFrameScene::updatePlayerData();
    GameKit::playGameBackground();
}

// An empty text, as from an answer without a message, opens no box.
void SearchView::ShowMsg(const std::string& text) {
    if (!text.empty()) MessageBox::SearchMsg(*this, text);
}

void SearchView::CheckisFinish(JsonView result) {
    // Kept as raw JSON in gameData, so it outlasts the answer it came from.
    gameData.exploreFinishJson = result.raw();
    const auto modal = addModal(*this, kDonePanelZ, DIALOG_EXPLORE_DONE);
    // The panel slides in from beyond the right edge, first to x 340 and then to the centre.
    modal->add(picture(kDonePanel), kDonePanelStart)
        ->run(act::sequence({act::moveTo(0.2f, kDonePanelNearlyAt), act::moveTo(0.2f, kScreenCentre)}));
    modal->addSubMenu()->add(button("继续探险按钮1.png", "继续探险按钮2.png", {this, &SearchView::NextFin}),
                             kDoneButtonAt);
}

void SearchView::NextFin() {
    removeChildByTag(DIALOG_EXPLORE_DONE);
    GLRes::unloadTexture(kDonePanel);
}

void SearchView::UpgradeViewFin() {
    // Shares the lock flag with the find reveals, so whoever opens this dialog has to see that the
    // flag is set again.
    if (!revealClosable) return;
    removeChildByTag(DIALOG_EXPLORE_LEVEL_UP);
    Cansearch();
    GLRes::unloadTexture("升级底图.png");
    GLRes::unloadTexture("升级数据框.png");
}

void SearchView::SearchLoadFin(const Answer& answer) {
    // A failed answer leaves the present list as it is and shows no message.
    if (answer.ok()) gameData.updateSearchDupList(answer["dup_data"]);
}

}  // namespace vaskor
