#include "Guide.h"

#include "GameData.h"

namespace vaskor::Guide {

bool active() {
    return gameData.playerData.isnew == 1;
}

void actionFailed() {}
void hubEntered() {}
void promptNextChapter() {}
void tabOpened(GlobalView&) {}
void battlefieldFightReturned() {}
void addAllyDialogShown(int) {}
void allyRequestSent() {}
void levelUpShown() {}
void levelUpClosed() {}
void mapButtonTapped() {}
void mapScreenOpened(GlobalView&) {}
void bossBoardOpened(SureFormationView&) {}
void stageListOpened(FBdetailListView&) {}
void stageTapped() {}
void allyListShown(FightHeroView&) {}
void allyChosen(SureFormationView&) {}
void battleConfirmed() {}
void battleStarted() {}
void teamShown(MainHeroView&) {}
void memberChoiceOpened(SelectMemberView&) {}
void memberTapped(SelectMemberView&) {}
void ingotDrawOpened(storeMoneyGetCard&) {}
void cardRevealed(PullCardView&) {}
void revealClosed() {}
void goodTapped(storeView&) {}
void heroListShown(heroView&) {}
void heroDetailOpened(cardDetailView&) {}
void heroActionTapped() {}
void evolutionOutOfReach() {}
void feedingOpened(HeroUpgradeView&) {}
void foodTapped(HeroUpgradeView&) {}
void feedingAccepted() {}
void feedingShown(HeroUpgradeView&) {}
void evolutionPathsArrived(HeroEvolveView&) {}
void evolutionAccepted(HeroEvolveView&) {}
void evolutionLeft(cardDetailView&) {}
void heroDetailClosed() {}

}  // namespace vaskor::Guide
