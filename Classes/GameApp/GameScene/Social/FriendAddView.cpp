/*
 * Joins two tasks that share one screen: answering friend requests and looking a player up by id.
 * Requests come from the shared records, and after each accepted or rejected one refreshList
 * selects them anew, which also sets the hub's badge. A search runs from the input through
 * FindFriend to a panel on the message layer, and from there to AddFriend. The input is moved off
 * the screen while a panel or a message box is up, so each way of closing one has to lead to its
 * return.
 */
#include "FriendAddView.h"

#include <fmt/core.h>

#include "Answer.h"
#include "BadgedCard.h"
#include "DataRobot.h"
#include "GLJson.h"
#include "GameData.h"
#include "GameKit.h"
#include "InputBox.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Widgets.h"
#include "ZOrders.h"
#include "friendsListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Size kListSize{538, 460};

constexpr Point kSearchFrameAt{320, 690};
constexpr Point kOwnIdAt{220, 70};
constexpr Point kSearchButtonFoot{520, 52};
constexpr Size kInputSize{228, 33};
constexpr int kMaxIdDigits = 10;
constexpr Point kInputAt{368, 683};
constexpr Point kInputAwayAt{-1000, -1000};
constexpr Point kInputBackAt{370, 680};

constexpr Color kVeil{0, 0, 0, 200};
constexpr Point kHeadingAt{320, 705};
constexpr Point kFoundNameAt{320, 625};
constexpr Point kFoundCardAt{320, 480};
constexpr Point kAddAt{170, 230};
constexpr Point kCancelAt{460, 230};

// Reads straight from the answer, since the player found by a search comes as JSON and is not put
// into the shared records.
CardFace leaderOf(JsonView player) {
    return {.picture = GameData::getCardFilename(player["filesign"].text()),
            .name = player["short_name"].text(),
            .rarity = player["hero_uncommon"].text(),
            .type = player["hero_type"].text(),
            .element = player["five_e"].text(),
            .breaks = player["break_level_times"].integer()};
}

}  // namespace

Ref<FriendAddView> FriendAddView::create() {
    return makeScreen<FriendAddView>(VIEW_FRIEND_ADD);
}

bool FriendAddView::GetIn() {
    addFrame();
    addList();
    addSearchPanel();
    DataRobot::shareDataRobot().addfriendlist({this, &FriendAddView::GetFriendListFin});
    return true;
}

void FriendAddView::updateArr() {
    // The base class has to select the requests first, because the badge is decided by whether any
    // are left. Answering the last one thus puts the badge out.
    FriendRosterView::updateArr();
    gameData.new_friend = !requests.empty();
    MainFrameScene::setNewIconVisible(gameData.new_friend);
}

void FriendAddView::addSearchPanel() {
    const auto searchFrame = add(picture("好友申请-大框.png"), kSearchFrameAt, 3);
    // Widened to 64 bits before the offset is added, so the sum cannot overflow an int when the id
    // is large.
    const auto shownId = std::int64_t{gameData.playerData.id} + PLAYER_ID_SHOWN_OFFSET;
    searchFrame->add(shadowLabel(fmt::format("您的ID:{}", shownId), 24, kWhite, kMiddleRight), kOwnIdAt);
    const auto search = button("搜索按钮1.png", "搜索按钮2.png", {this, &FriendAddView::FindFriend});
    // The point given is the button's foot, so half its height is added to y. A button 40 high is
    // placed at y 72, and one of another height still stands on the same line.
    addMenu(*searchFrame)->add(search, kSearchButtonFoot + Point{0, search->height() / 2});

    // Ten digits can exceed an int: 9999999999 fits the box but is above 2147483647. FindFriend
    // therefore has to cope with a number that does not convert.
    const EditOptions options{.placeholder = "请填写玩家ID", .maxLength = kMaxIdDigits, .digitsOnly = true};
    idInput = add(inputBox("friend_input.png", kInputSize, options), kInputAt, 10);
}

void FriendAddView::GetFriendListFin(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    gameData.createFriendList(answer["friend_data"]);
    updateArr();
    listView->BindSelector(kListSize, requests.size(),
                           {this, &FriendAddView::pullScrollViewDataForAddFirends});
}

void FriendAddView::pullScrollViewDataForAddFirends(PagedListView& list, int page) {
    // Only the first page of requests is seen; answering one brings the next one up.
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, requests.size())) {
        const FriendData& player = *requests[index];
        // The row itself has no tap handler here. Accepting and rejecting are handed to the top
        // sprite, and both handlers take the player's id from the tag of the button that was
        // tapped.
        list.addRow(playerRow(player, kListSize),
                    friendsListItemCreateor::getTopSprite(player, {this, &FriendAddView::agreeFriend},
                                                          {this, &FriendAddView::rejectFriend}));
    }
}

void FriendAddView::refreshList() {
    updateArr();
    listView->refresh(requests.size());
}

void FriendAddView::agreeFriend(Node& sender) {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().agreeFriend(sender.tag(), {this, &FriendAddView::agreeFriendFinish});
}

void FriendAddView::agreeFriendFinish(const Answer& answer) {
    if (!answer.ok()) return tell(answer.msg());
    // Accepting changes just the state of the shared record. refreshList then selects the requests
    // again, and the friend list can pick the same record up as a friend.
    const auto accepted = findBy(gameData.friendList, &FriendData::player_id, answer["friend_id"].integer());
    if (accepted) accepted->state = FRIEND_STATE_FRIEND;
    refreshList();
}

void FriendAddView::rejectFriend(Node& sender) {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().rejectFriend(sender.tag(), {this, &FriendAddView::rejectFriendFinish});
}

void FriendAddView::rejectFriendFinish(const Answer& answer) {
    if (!answer.ok()) return;
    // A rejected player's record is dropped from the store instead of changing state. This must
    // come before refreshList, which would otherwise select the request again.
    forget(answer["delete_id"].integer());
    refreshList();
}

void FriendAddView::FindFriend() {
    GameKit::playClickSound();
    // A number too large to be an id counts as none.
    const int shownId = GLJson::leadingDigits(idInput->text()).value_or(0);
    if (shownId == 0) return tell("没有ID号查找不到好友哦！");
    // The number is sent as players see it, offset included. AddFriend differs: it sends the
    // player_id that the search answered with.
    DataRobot::shareDataRobot().findPlayer(shownId, {this, &FriendAddView::FindFriendFin});
}

void FriendAddView::FindFriendFin(const Answer& answer) {
    if (!answer.ok()) return tell(answer.msg());
    // The panel's buttons would be dead once the screen has closed.
    if (!running()) return;
    // An answer that names nobody would otherwise leave the search without a word.
    const JsonView player = answer["friend_data"][0];
    if (!player.isObject()) return tell("没有找到该玩家");
    showFoundPlayer(player);
}

void FriendAddView::showFoundPlayer(JsonView player) {
    idInput->setPosition(kInputAwayAt);
    // The tag is how the panel is found again: onExit, AddFriend and CloseAddFriend all remove it
    // by TAG_FOUND_PLAYER, and no pointer to it is kept.
    const auto modal = msglayer.add(make<GLModeLayer>(kVeil), {.z = Z_HUB_POPUP, .tag = TAG_FOUND_PLAYER});
    GLRes::loadRes("res.main.rzp");
    const auto panel = modal->add(make<Node>(), {.z = 7});
    panel->add(label("添加好友", 40), kHeadingAt, 8);
    panel->add(label(player["player_nickname"].text(), 30), kFoundNameAt, 8);
    panel->add(badgedCard(leaderOf(player)), {.at = kFoundCardAt, .z = 1, .scale = 0.9f});

    const auto menu = modal->addSubMenu(9);
    // The id travels on the button, so AddFriend needs no member to remember whom the search
    // found.
    menu->add(captionButton(kGreenButton, "加为好友", {this, &FriendAddView::AddFriend}),
              {.at = kAddAt, .tag = player["player_id"].integer()});
    menu->add(captionButton(kRedButton, "取消", {this, &FriendAddView::CloseAddFriend}), kCancelAt);
}

void FriendAddView::onExit() {
    msglayer.removeChildByTag(TAG_FOUND_PLAYER);
    FriendRosterView::onExit();
}

void FriendAddView::AddFriend(Node& sender) {
    GameKit::playClickSound();
    idInput->setText("");
    // The panel goes but the input stays away for now. The answer brings up a box through tell,
    // and closing that box returns the input. An AddFriendFin that showed no box would leave the
    // input off the screen.
    msglayer.removeChildByTag(TAG_FOUND_PLAYER);
    DataRobot::shareDataRobot().AddFriend(sender.tag(), {this, &FriendAddView::AddFriendFin});
}

void FriendAddView::AddFriendFin(const Answer& answer) {
    tell(answer.ok() ? "成功发送好友申请!" : answer.msg());
}

void FriendAddView::CloseAddFriend() {
    msglayer.removeChildByTag(TAG_FOUND_PLAYER);
    // Cancelling shows no message box, so the input has to be brought back here.
    idInput->setPosition(kInputBackAt);
}

// Each box shown this way is paired with msgEnd, which returns the input. A box opened directly
// through MessageBox would not do so.
void FriendAddView::tell(const std::string& text) {
    idInput->setPosition(kInputAwayAt);
    MessageBox::ConMsg("提示", text, {this, &FriendAddView::msgEnd});
}

void FriendAddView::msgEnd() {
    idInput->setPosition(kInputBackAt);
    // Clears the whole message layer, so anything else lying there goes together with the box.
    msglayer.removeAllChildren();
}

}  // namespace vaskor
