/*
 * Shows the player's friends page by page. GetIn asks the server for them, the answer renews the
 * shared records, and updateArr draws `friends` from those before the list is bound to its count.
 * A tapped row finds its friend by index and opens the friend menu, which calls refreshList when
 * it has changed a record.
 */
#include "FirendsView.h"

#include "Answer.h"
#include "DataRobot.h"
#include "FriendChooseView.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "friendsListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Size kListSize{538, 570};
constexpr int kFriendMenuZ = 100;

}  // namespace

Ref<FirendsView> FirendsView::create() {
    return makeScreen<FirendsView>(VIEW_FRIENDS);
}

bool FirendsView::GetIn() {
    // A duel switches the system button off, and one that is called off leads straight back here.
    setUpMenuEnabled(true);
    addFrame();
    DataRobot::shareDataRobot().friendlist({this, &FirendsView::GetFriendListFin});
    // The answer's handler binds listView, so the list has to be in place before the answer is
    // dealt with.
    addList();
    return true;
}

void FirendsView::refreshList() {
    // `friends` has to be renewed before the list is told its size, or rows would be built from
    // the old selection.
    updateArr();
    listView->refresh(friends.size());
}

void FirendsView::GetFriendListFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    gameData.createFriendList(answer["friend_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], false);
    updateArr();
    listView->BindSelector(kListSize, friends.size(), {this, &FirendsView::pullScrollViewDataForFirends});
}

void FirendsView::pullScrollViewDataForFirends(PagedListView& list, int page) {
    list.SetCanRollPage(true);
    showPage(page, friends.size());
    showHeld(friends.size(), gameData.playerData.friend_limit);
    for (const int index : rowsOfPage(page, friends.size())) {
        const FriendData& player = *friends[index];
        const auto row = playerRow(player, kListSize, {this, &FirendsView::GoChooseLayer});
        // The tag is an index into `friends`, which GoChooseLayer looks up on a tap. It holds as
        // long as the rows are rebuilt whenever `friends` changes, as refreshList does.
        row->setTag(index);
        list.addRow(row, friendsListItemCreateor::getTopSprite(player));
    }
}

void FirendsView::GoChooseLayer(Node& row) {
    // The menu gets the record itself, not the index, so a later change in the order of `friends`
    // cannot make it act on another player.
    _MainFrameView.add(FriendChooseView::create(friends.at(row.tag()), *this), {.z = kFriendMenuZ});
}

}  // namespace vaskor
