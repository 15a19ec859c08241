// The new-player tutorial: it shows one step at a time on an overlay that lets the player do only what the
// step asks. The screens start steps through Guide.h, and an info step leads to the next one by itself.
// GuideSteps.cpp says what each step shows. No progress is stored: every login begins with the welcome.
#pragma once

#include "Common.h"

namespace vaskor {

class Answer;

// In the order of play.
enum class GuideStep {
    // Exploration
    welcomeForMainView,
    intoSearchViewForMainViewInfoLayer,
    intoSearchViewForMainView,
    checkSearchBtnForSearchView,
    showSureFormationLayer,
    intoBattleViewForSureInfoLayerForMationView,
    intoBattleViewForSureForMationView,
    // Task rewards
    showLayerForSearchView,
    intoTaskViewInfoLayerForMainView,
    intoTaskViewForMainView,
    checkRewardForTaskView,
    // Card draw and team
    intoStoreInfoLayer,
    intoStore,
    checkIngotLotteryForStore,
    checkOneIngotLotteryForStore,
    checkCloseBtnForIngotLotteryForStore,
    ShowIngotLotteryLayerForStore,
    intoMainHeroInfolayer,
    intoMainHero,
    checkMainHeadCaseForHeroView,
    chooseHeroForSelectMemberView,
    checkSureBtnForSelectMemberView,
    // Battlefield and ally
    showLayerForMainView,
    intoFBviewForMainView,
    intoFBDetailViewInfoForFBView,
    intoFBDetailViewForFBView,
    intoFIghtHeroForFBDetailViewInfoLayer,
    intoFIghtHeroForFBDetailView,
    intoSureForMationViewForFIghtHeroInfoLayer,
    intoSureForMationViewForFIghtHero,
    intoBattleViewForSureInfoLayerForMationView2,
    showLayerForFive_e,
    checkSureAddFightHeroViewInfoLayer,
    checkSureAddFightHeroView,
    showLayer1ForFBView,
    showLayer2ForFBView,
    // Feeding and evolution
    intoBagInfoLayer,
    intoBag,
    intoHeroViewForbagView,
    checkHeroForBag,
    checkUpgradeForHeroDeatilView,
    chooseHeroForHeroUpgrade,
    checkBtnForHeroUpgrade,
    checkReturnForHeroUpgrade,
    checkEvolveForHeroDeatilViewInfoLayer,
    checkEvolveForHeroDeatilView,
    checkEvolveBtnForEvolveView,
    checkReturnForEvolveViewInfoLayer,
    checkReturnForEvolveView,
    checkReturnForHeroDetail,
    // Off the main road, in the item shop
    checkSureBtnForIngotLottery,

    showEndLayer,
};

class BeginnersGuide {
public:
    BeginnersGuide() = delete;

    // Forgets the steps of an earlier login.
    static void reset();

    // Replaces the current step. `screen` owns the buttons that this step and the following ones copy.
    static void show(GuideStep step, Node& screen);
    // The same on the screen of the step before.
    static void show(GuideStep step);
    // Leaves the screen to the player until the next step.
    static void dismiss();
    // Uncovers the screen for the fight, but keeps the step in case the fight is refused.
    static void inBattleView();

    // Offers the current step again after its action has failed.
    static void retry();
    // Whether that has happened so often that the step is taken to be impassable.
    static bool stuck();
    // Returns to the home map and shows the end step, when there is no other way on.
    static void skipToEnd();

    // A level-up screen goes first: the step makes way for it and starts afresh when it has closed.
    static void pause();
    static void resume();

    // The tap on the end step, which tells the server that the tutorial is over.
    static void removeEndLayer();

    // The player whom the add-ally dialog offers as a friend.
    static inline int allyPlayerId = 0;

private:
    static void build();
    static void requestEnd();
    static void overNewPlayerFinish(const Answer& answer);
};

}  // namespace vaskor
