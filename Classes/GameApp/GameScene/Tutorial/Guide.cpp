// Which step follows on each moment that the screens report.
#include "Guide.h"

#include "BeginnersGuide.h"
#include "FBdetailListView.h"
#include "FightHeroView.h"
#include "GameData.h"
#include "HeroEvolveView.h"
#include "HeroUpgradeView.h"
#include "MainFrameScene.h"
#include "MainHeroView.h"
#include "MessageBox.h"
#include "PullCardView.h"
#include "SelectMemberView.h"
#include "Shutdown.h"
#include "SureFormationView.h"
#include "cardDetailView.h"
#include "heroView.h"
#include "storeMoneyGetCard.h"
#include "storeView.h"

namespace vaskor::Guide {
namespace {

using enum GuideStep;

// The values double as a counter: promptNextChapter() steps through them from zero, so their order
// is the order of the prompts and none may be given a value of its own.
enum Prompt { GUIDE_PROMPT_WELCOME, GUIDE_PROMPT_TASKS, GUIDE_PROMPT_STORE, GUIDE_PROMPT_BATTLEFIELD };

constexpr float kEvolutionShowSeconds = 3;

// Screens that the tutorial visits more than once lead to another step each time.
struct Visits {
    // Goes up by one with each prompt; after the last one it stands at 4, which matches no case,
    // so no further prompt comes.
    int BegunnersGuidType = GUIDE_PROMPT_WELCOME;  // the next prompt on the home map
    bool isShowForBeginnersGuide = false;          // the shop
    int cardDetailForBGIndex = 0;                  // the hero detail
};

Visits visits;

const ResetAtShutdown kReset{[] { visits = {}; }};

// Reports that come through here need no check of their own: for a player whose tutorial is over
// nothing is shown.
void show(GuideStep step, Node& screen) {
    if (active()) BeginnersGuide::show(step, screen);
}

void showOnHub(GuideStep step) {
    // Without a hub there is nothing to show the step on, and the report is dropped.
    if (const auto hub = _MainFrameView.get()) show(step, *hub);
}

void showOnHomeMap(GuideStep step) {
    if (const auto map = viewLayer.childByTag(VIEW_MAIN)) show(step, *map);
}

// The overlay goes on blocking until the next step replaces it, or actionFailed() shows it again.
void hide() {
    if (active()) GlobalView::HideBeginnersGuideLayer();
}

void shopOpened(GlobalView& shop) {
    // exchange() gives the old value and sets the flag at once: the first opening finds false and
    // points at the ingot draw, later ones find true and go on with the congratulation after the
    // draw.
    if (std::exchange(visits.isShowForBeginnersGuide, true)) return showOnHub(ShowIngotLotteryLayerForStore);
    show(checkIngotLotteryForStore, shop);
}

}  // namespace

bool active() {
    return gameData.playerData.isnew == 1;
}

void actionFailed() {
    if (active()) BeginnersGuide::retry();
}

// Hub

void hubEntered() {
    // The counters here and the state in BeginnersGuide have to start over together, or the
    // prompts of a new login would carry on in the middle of the script.
    visits = {};
    BeginnersGuide::reset();
}

void promptNextChapter() {
    // The counter moves on even when no step can be shown. On the first call the switch sees 0 and
    // welcomes the player, leaving 1, so the second call leads to the task rewards.
    switch (visits.BegunnersGuidType++) {
        case GUIDE_PROMPT_WELCOME: return showOnHomeMap(welcomeForMainView);
        case GUIDE_PROMPT_TASKS: return showOnHomeMap(showLayerForSearchView);
        case GUIDE_PROMPT_STORE: return showOnHub(intoStoreInfoLayer);
        case GUIDE_PROMPT_BATTLEFIELD: return showOnHomeMap(showLayerForMainView);
    }
}

void tabOpened(GlobalView& screen) {
    if (!active()) return;
    switch (screen.tag()) {
        case VIEW_STORE: return shopOpened(screen);
        case VIEW_BAG: return show(intoHeroViewForbagView, screen);
        // Opening the home map starts no step here; the old one is taken away before the map is
        // brought up.
        case VIEW_MAIN: BeginnersGuide::dismiss(); return MainFrameScene::toMainViewForBegunnersGuide();
    }
}

void battlefieldFightReturned() {
    showOnHub(showLayerForFive_e);
}

void addAllyDialogShown(int allyPlayerId) {
    // Has to be set before the steps run, because GuideCopies::addAllyButton() puts this id on the
    // copied button.
    BeginnersGuide::allyPlayerId = allyPlayerId;
    showOnHub(checkSureAddFightHeroViewInfoLayer);
}

void allyRequestSent() {
    showOnHub(showLayer1ForFBView);
}

void levelUpShown() {
    if (active()) BeginnersGuide::pause();
}

void levelUpClosed() {
    if (active()) BeginnersGuide::resume();
}

// Home map and tasks

void mapButtonTapped() {
    hide();
}

void mapScreenOpened(GlobalView& screen) {
    switch (screen.tag()) {
        case VIEW_EXPLORE:
        case VIEW_EXPLORE_AREAS: return show(checkSearchBtnForSearchView, screen);
        case VIEW_BATTLEFIELD: return show(intoFBDetailViewInfoForFBView, screen);
        case VIEW_TASKS: return show(checkRewardForTaskView, screen);
    }
}

// Exploration and battle entry

void bossBoardOpened(SureFormationView& board) {
    show(showSureFormationLayer, board);
}

void stageListOpened(FBdetailListView& stages) {
    show(intoFIghtHeroForFBDetailViewInfoLayer, stages);
}

void stageTapped() {
    hide();
}

void allyListShown(FightHeroView& allies) {
    show(intoSureForMationViewForFIghtHeroInfoLayer, allies);
}

void allyChosen(SureFormationView& board) {
    show(intoBattleViewForSureInfoLayerForMationView2, board);
}

void battleConfirmed() {
    // Not dismiss(), since the fight can still be refused; battleStarted() does that once it is
    // under way.
    if (active()) BeginnersGuide::inBattleView();
}

void battleStarted() {
    if (active()) BeginnersGuide::dismiss();
}

// Team

void teamShown(MainHeroView& team) {
    show(checkMainHeadCaseForHeroView, team);
}

void memberChoiceOpened(SelectMemberView& choice) {
    show(chooseHeroForSelectMemberView, choice);
}

void memberTapped(SelectMemberView& choice) {
    show(checkSureBtnForSelectMemberView, choice);
}

// Shop

void ingotDrawOpened(storeMoneyGetCard& draw) {
    show(checkOneIngotLotteryForStore, draw);
}

void cardRevealed(PullCardView& reveal) {
    show(checkCloseBtnForIngotLotteryForStore, reveal);
}

void revealClosed() {
    showOnHub(ShowIngotLotteryLayerForStore);
}

void goodTapped(storeView& shop) {
    show(checkSureBtnForIngotLottery, shop);
}

void purchaseConfirmed() {
    if (!active()) return;
    BeginnersGuide::dismiss();
    // The copy stands for the question's own button, which closes the question before it confirms.
    MessageBox::cleanMessage();
}

// Heroes

void heroListShown(heroView& list) {
    show(checkHeroForBag, list);
}

void heroDetailOpened(cardDetailView& detail) {
    // The check comes before the counter, so hero details opened outside the tutorial do not count
    // as visits.
    if (!active()) return;
    // Visit 0 points at feeding and visit 1 at evolution; from visit 2 on the screen is left to
    // the player.
    switch (visits.cardDetailForBGIndex++) {
        case 0: return show(checkUpgradeForHeroDeatilView, detail);
        case 1: return show(checkEvolveForHeroDeatilViewInfoLayer, detail);
        default: return BeginnersGuide::dismiss();
    }
}

void heroActionTapped() {
    hide();
}

void evolutionOutOfReach() {
    if (active()) BeginnersGuide::skipToEnd();
}

void feedingOpened(HeroUpgradeView& feeding) {
    show(chooseHeroForHeroUpgrade, feeding);
}

void foodTapped(HeroUpgradeView& feeding) {
    show(checkBtnForHeroUpgrade, feeding);
}

void feedingAccepted() {
    hide();
}

void feedingShown(HeroUpgradeView& feeding) {
    show(checkReturnForHeroUpgrade, feeding);
}

void evolutionPathsArrived(HeroEvolveView& evolution) {
    show(checkEvolveBtnForEvolveView, evolution);
}

void evolutionAccepted(HeroEvolveView& evolution) {
    if (!active()) return;
    // The overlay keeps blocking while the evolution is shown. The timer runs on the evolution
    // screen, which the lambda holds by reference, and show() checks again by then that the
    // tutorial is active.
    hide();
    evolution.after(kEvolutionShowSeconds,
                    [&evolution] { show(checkReturnForEvolveViewInfoLayer, evolution); });
}

void evolutionLeft(cardDetailView& detail) {
    show(checkReturnForHeroDetail, detail);
}

void heroDetailClosed() {
    showOnHub(showEndLayer);
}

}  // namespace vaskor::Guide
