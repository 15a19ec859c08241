/*
 * Offers the allies in gameData.fightingFriendList and opens the formation board with the chosen
 * one. GetIn() shows the list at once if it holds anyone; otherwise it sends a free request, whose
 * answer reaches heroList() through LoadFan(). The refresh button takes the same path with a paid
 * request, after a confirmation. The screen hides itself under the board, and the back button
 * leads to the stage list named by returnTag.
 */
#include "FightHeroView.h"

#include "DataRobot.h"
#include "DupListView.h"
#include "GCFriendsListSelectorItem.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "ShowHero.h"
#include "SureFormationView.h"
#include "friendsListItemCreateor.h"

namespace vaskor {
namespace {

constexpr int kNoEvent = -1;

// An elite stage travels with the battlefield's values too.
BattleValues chosenStage(bool activity) {
    return {.dupMainId = activity ? gameData.activityId : gameData.fbMainId,
            .dupId = activity ? gameData.activityDupId : gameData.fbDupId,
            .eventId = kNoEvent,
            .battleKind = activity ? BATTLE_KIND_ACTIVITY : BATTLE_KIND_DUNGEON};
}

}  // namespace

Ref<FightHeroView> FightHeroView::create(int returnTag, bool activity) {
    return makeScreen<FightHeroView>(VIEW_ALLY_CHOICE, returnTag, activity);
}

bool FightHeroView::GetIn() {
    createInfo("选择助战title.png", backButton({this, &FightHeroView::returnButton}),
               navButton("刷新按钮", {this, &FightHeroView::RefreshButton}));
    setbelowMenuVisible(true);
    addList();
    // A stage list that has already loaded the allies, as BattleStageList::LoadFan() does, spares
    // the request here.
    if (gameData.fightingFriendList.empty()) {
        loadfanAgin();
    } else {
        heroList();
    }
    return true;
}

void FightHeroView::GetOut() {
    listView->ClearAll();
    CardListView::GetOut();
}

void FightHeroView::heroList() {
    listView->BindSelector(kListWindow.size, gameData.fightingFriendList.size(),
                           {this, &FightHeroView::fillPage});
    // This follows the binding, as in DupListView::fillPage(), because the list otherwise permits
    // swiping whenever there is more than one page. Only the first page of allies can be reached.
    listView->SetCanRollPage(false);
    Guide::allyListShown(*this);
}

void FightHeroView::fillPage(PagedListView& list, int page) {
    for (const int index : rowsOfPage(page, gameData.fightingFriendList.size())) {
        const FightingFriend& ally = *gameData.fightingFriendList[index];
        const auto row = GCFriendsListSelectorItem::create(ally.five_e, {this, &FightHeroView::MenuItemSel});
        // The row carries an index, for MenuItemSel(), while the icon's tag is read as an ally's
        // id by getHeroDetailView().
        row->setTag(index);
        list.addRow(row, friendsListItemCreateor::getTopSpriteForFightHero(
                             ally, {this, &FightHeroView::getHeroDetailView}));
    }
}

void FightHeroView::MenuItemSel(Node& row) {
    int index = row.tag();
    if (Guide::active()) {
        GameKit::playClickSound();
        // The tutorial fixes both the first ally and the battlefield, whatever was tapped.
        index = 0;
        isActivity = false;
    }
    const auto& allies = gameData.fightingFriendList;
    // An index outside the list gives a null ally, and the board is still opened.
    const auto ally = index >= 0 && index < std::ssize(allies) ? allies[index] : nullptr;
    closedViewEnabled();
    const auto board = viewLayer.add(SureFormationView::create(chosenStage(isActivity), ally));
    Guide::allyChosen(*board);
}

void FightHeroView::getHeroDetailView(Node& icon) {
    if (const auto ally = findById(gameData.fightingFriendList, icon.tag())) openDetailOf(showHeroOf(*ally));
}

void FightHeroView::returnButton() {
    if (returnTag == VIEW_ACTIVITY_STAGES) {
        goTo(VIEW_ACTIVITY_STAGES);
        return;
    }
    // The battlefield and elite stage lists wait hidden below, so the right one is woken before
    // this screen goes. If it is no longer there, this screen just closes.
    if (const auto stages = viewLayer.childByTag<DupListView>(returnTag)) stages->openViewEnabled();
    GetOut();
}

void FightHeroView::RefreshButton() {
    MessageBox::AskMsg("刷新助战好友", "每次刷新需花费20元宝,确定刷新?", {this, &FightHeroView::Refresh});
}

void FightHeroView::Refresh() {
    // The message layer is emptied before the request goes out.
    msglayer.removeAllChildren();
    requestAllies(true);
}

void FightHeroView::requestAllies(bool paid) {
    DataRobot::shareDataRobot().getFightFriend(0, 0, paid, {this, &FightHeroView::LoadFan});
}

void FightHeroView::LoadFan(const Answer& answer) {
    // Every resend asks for the free list, so a failed refresh is never paid for twice.
    if (resender_.handled(answer, {this, &FightHeroView::loadfanAgin})) return;
    if (!answer.ok()) {
        // A guided player can neither go back nor refresh.
        return Guide::active() ? offerRetry(answer, {this, &FightHeroView::loadfanAgin})
                               : showRefusal(answer);
    }
    // The new allies must be stored before heroList(), which takes its row count from them.
    gameData.createFrightingFriend(answer["friend"]);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    heroList();
}

}  // namespace vaskor
