// The door from the screens to the new-player tutorial. A screen reports the moments below and passes
// itself; the tutorial, which lies above all screens, defines what happens.
//
// Every hook does nothing unless the tutorial is active, and hides the previous step's overlay by itself, so
// a screen simply calls it. "Guided:" says what the screen itself must do differently while active() holds.
//
// The tutorial lays copies of buttons over the screen and wires them to the real handlers. The handlers named
// here must therefore be public, take the tapped `Node&`, and read only its tag and user data: the sender may
// be a copy, which is a plain menu item and plays no click sound.
#pragma once

namespace vaskor {

class FBdetailListView;
class FightHeroView;
class GlobalView;
class HeroEvolveView;
class HeroUpgradeView;
class MainHeroView;
class PullCardView;
class SelectMemberView;
class SureFormationView;
class cardDetailView;
class heroView;
class storeMoneyGetCard;
class storeView;

namespace Guide {

// Whether the player is new, that is, "isnew" of the player record is exactly 1.
bool active();

// A request or an entry check that a guided button started has been refused. Call it beside the usual message
// or dialog: on the refusal of a fight, a claim, a draw, a member change, a friend request, a feeding or an
// evolution, and when a stage's entry checks fail. GlobalView::showRefusal calls it by itself.
void actionFailed();

// ---- Hub. Wired handlers: MainFrameScene::Selector, addFightFriend and AddFriend. ----

// MainFrameScene::init, when the hub is complete.
// Guided: clear `show_web` in place of showing the activity page, and call toMainViewForBegunnersGuide after
// this hook.
void hubEntered();

// MainFrameScene::toMainViewForBegunnersGuide, after it has made a new home map the content.
// Guided: that operation is called
//   - by MainFrameScene::BattleReturn for an exploration boss, after the "player_data" merge and after adding
//     a new home map, in place of the exploration result;
//   - by MainFrameScene::AddFriendEnd for a battlefield fight, after the bottom menu is enabled and shown, in
//     place of reopening the stage list (and AddFriendEnd begins with MessageBox::cleanMessage);
//   - by taskView::recevieTaskOnceFinish, when the successful answer has been handled;
//   - by SelectMemberView::submitFinish, after emptying the content layer, in place of the team overview.
void promptNextChapter();

// MainFrameScene::Selector, after the screen of a tab that was not the current one has become the content.
// Call it for every tab; for the home tab the hook itself calls toMainViewForBegunnersGuide.
void tabOpened(GlobalView& screen);

// MainFrameScene::BattleReturn for a battlefield fight, after the "level" check and before the merge.
// Guided: this takes the place of addFightFriend(ally, BATTLE_KIND_DUNGEON).
void battlefieldFightReturned();

// MainFrameScene::addFightFriend, after the add-ally dialog is built.
// Guided: the dialog is for the first entry of `fightingFriendList` and BATTLE_KIND_DUNGEON, whatever was
// passed.
void addAllyDialogShown(int allyPlayerId);

// MainFrameScene::AddFriendFin, on success.
// Guided: no toast; AddFriendEnd follows this hook, for BATTLE_KIND_DUNGEON. A refusal leaves the dialog
// open.
void allyRequestSent();

// MainFrameScene::isupgrade, after the level-up screen is built.
// Guided: the screen does not close by itself after 8 s.
void levelUpShown();

// After the level-up screen has been removed, whatever closed it.
void levelUpClosed();

// ---- Home map and tasks. Wired handlers: MainView::MenuItemSel and taskView::ClickedTaskAll. ----
// Guided: the home map offers no first-login reward, shows no badge and sends no badge poll.

// MainView::MenuItemSel, first thing on every tap.
void mapButtonTapped();

// MainView::MenuItemSel, after the button's screen has been added to the content layer. Call it for every
// button, with whichever screen was opened.
void mapScreenOpened(GlobalView& screen);

// ---- Exploration and battle entry. Wired handlers: FBView::nextView, FBdetailListView::MenuItemSel,
// FightHeroView::MenuItemSel and SureFormationView::ConfirmBattle. ----
// Guided: SearchView::onEnter leaves the hub's top menu enabled. The tutorial switches off the exploration
// screen's back button and its own menu, so it must be able to reach both.

// SearchView::toBattle for a stage boss, after the board is shown and the exploration screen removed.
void bossBoardOpened(SureFormationView& board);

// FBView::nextView, after the stage list is added and the area list removed.
// Guided: play the click sound, and open the first area of `dupList` whatever row was tapped.
void stageListOpened(FBdetailListView& stages);

// FBdetailListView::MenuItemSel, before the entry checks.
// Guided: play the click sound, and take the first stage of the first area whatever row was tapped.
void stageTapped();

// FightHeroView, after the ally list is drawn: from LoadFan's successful answer, and also when the list is
// drawn from the allies already known, without a request.
void allyListShown(FightHeroView& allies);

// FightHeroView::MenuItemSel, after the board is created.
// Guided: play the click sound, take the first ally, and set the board up for a battlefield fight.
void allyChosen(SureFormationView& board);

// SureFormationView::ConfirmBattle, before the fight request.
void battleConfirmed();

// SureFormationView::ConfirmBattleFin, first thing on success.
void battleStarted();

// ---- Team. Wired handlers: MainHeroView::chooseHeroLayer, SelectMemberView::selectHeroItem and
// SelectMemberView::submitSetMember. ----

// MainHeroView::GetIn, after the team slots are drawn.
void teamShown(MainHeroView& team);

// MainHeroView::chooseHeroLayer, after the member choice is added and the overview removed.
// Guided: every slot opens the member choice, and the overview is not hidden first.
void memberChoiceOpened(SelectMemberView& choice);

// SelectMemberView::selectHeroItem, before the usual toggle.
// Guided: play the click sound; the row is the one whose index is the sender's tag: mark it selected, put
// "勾.png" on the sender at (480, 48), and after this hook run the usual toggle on that row.
void memberTapped(SelectMemberView& choice);

// ---- Shop. Wired handlers: StoreMainView::showmoney, storeMoneyGetCard::GetOneCard,
// PullCardView::ReturnToMain and storeView::ClickConfirm. ----
// Guided: GetOneCard plays the click sound.

// StoreMainView::showmoney, after the ingot draw is added.
void ingotDrawOpened(storeMoneyGetCard& draw);

// PullCardView::init, when the reveal is built.
void cardRevealed(PullCardView& reveal);

// PullCardView::ReturnToMain, after the shop hub is back and the hub's menus are on.
// Guided: play the click sound.
void revealClosed();

// storeView::ListItemClick, after the purchase question has been asked, so that the tutorial's copy of its
// confirm button lies above it and takes the taps first.
// Guided: the question is about GOOD_INGOT_DRAW_ONE whatever row was tapped.
void goodTapped(storeView& shop);

// storeView::ClickConfirm, first thing.
void purchaseConfirmed();

// ---- Heroes. Wired handlers: bagView::MenuItemSel, heroView::goHeroDetail, cardDetailView::MenuItemSel and
// returnSel, HeroUpgradeView::chooseHeroForUpgrade, submitUpgrade and returnSel, HeroEvolveView::submitEvolve
// and returnSel. ----

// heroView::GetIn, when the hero list is drawn.
void heroListShown(heroView& list);

// cardDetailView::checkViewForBeginnersGuide; the tutorial keeps the count of these calls. It is called
//   - by heroView::goHeroDetail on the new detail, before that is added.
//     Guided: play the click sound twice, open the hero whose index is the sender's tag, add the detail to
//     the hub at Z_HERO_SCREEN and remove the list;
//   - by HeroUpgradeView::returnSel on the new detail that it returns to.
void heroDetailOpened(cardDetailView& detail);

// cardDetailView::MenuItemSel, first thing on every tap. Call actionFailed() when the tap opens no screen.
// Guided: the detail's hero becomes the first of GameData::getHeroListSort.
void heroActionTapped();

// HeroEvolveView::submitEvolve, when it refuses because the hero's level is too low.
void evolutionOutOfReach();

// cardDetailView::MenuItemSel for VIEW_HERO_UPGRADE, after the feeding screen is added and the detail
// removed.
void feedingOpened(HeroUpgradeView& feeding);

// HeroUpgradeView::chooseHeroForUpgrade, first thing.
// Guided: play the click sound, and act on the screen's first candidate, enabled, in place of the sender.
void foodTapped(HeroUpgradeView& feeding);

// HeroUpgradeView::submitUpgradeFinish, first thing on success.
void feedingAccepted();

// HeroUpgradeView::sureUpgradeSel, at the end of the feeding show.
void feedingShown(HeroUpgradeView& feeding);

// HeroEvolveView::getEvolutionFinish on success, before the paths are drawn.
// Guided: HeroEvolveView::submitEvolve plays the click sound.
void evolutionPathsArrived(HeroEvolveView& evolution);

// HeroEvolveView::submitEvolveFinish on success, after the evolution show has started; the tutorial itself
// waits for the show.
// Guided: the box of a refusal has no handler, so the screen stays.
void evolutionAccepted(HeroEvolveView& evolution);

// HeroEvolveView::returnSel, after the new detail is created and before it is added.
void evolutionLeft(cardDetailView& detail);

// cardDetailView::returnSel, last thing.
// Guided: remove the detail, empty the content layer and add a new home map in place of the hero list.
void heroDetailClosed();

}  // namespace Guide
}  // namespace vaskor
