/*
 * Opens a popup for one friend and carries out the action chosen from it. The buttons come from
 * the kChoices table. The duel has a handler of its own, while the other four go through MenuSel,
 * which tells them apart by tag. The menu holds the friend's record itself but refers weakly to
 * the list that opened it, so the list is refreshed only if it still exists. Receiving stamina and
 * deleting change the shared record first, then refresh the list and close the menu.
 */
#include "FriendChooseView.h"

#include <fmt/core.h>

#include "Answer.h"
#include "DataRobot.h"
#include "FirendsView.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "SocialView.h"
#include "SureFormationView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Color kVeil{0, 0, 0, 200};
constexpr float kTextSize = 35;
constexpr Point kNameAt{320, 837};
constexpr Point kIdAt{320, 790};
constexpr Point kPortraitAt{320, 706};
constexpr Point kCloseAt{320, 76};
constexpr int kMenuZ = 10;
constexpr ButtonArt kActionButton{"好友弹出菜单-未选框.png", "好友弹出菜单-选中框.png"};

// The duel shares its value with an untagged node, so it cannot be told apart by tag and gets its
// own handler in addButtons. The others count up from 50001, which makes kDelete 50004.
enum ActionTag : int { kDuel = Node::kNoTag, kReceiveStamina = 50001, kGiveStamina, kWrite, kDelete };

struct Choice {
    const char* caption;
    ActionTag tag;
    Point at;
    Color color = kWhite;
};

// One entry makes one framed button, from top to bottom 90 apart. A new action needs an entry
// here, a tag of its own and a case in MenuSel, whose default does nothing.
constexpr Choice kChoices[] = {
    {"好友切磋", kDuel, {320, 580}},
    {"领取体力", kReceiveStamina, {320, 490}},
    {"赠送体力", kGiveStamina, {320, 400}},
    {"发送信息", kWrite, {320, 310}},
    {"删除好友", kDelete, {320, 220}, {255, 0, 0}},
};

}  // namespace

Ref<FriendChooseView> FriendChooseView::create(Ref<FriendData> player, FirendsView& list) {
    return makeScreen<FriendChooseView>(VIEW_FRIEND_MENU, std::move(player), list);
}

// The strong reference keeps the record alive after deletion has taken it out of the shared store.
// The weak one keeps the menu from holding on to a list screen that has closed.
FriendChooseView::FriendChooseView(Ref<FriendData> player, FirendsView& list)
    : friend_(std::move(player)), parentList(list.ref<FirendsView>()) {}

bool FriendChooseView::GetIn() {
    createInfo();
    loadSheet("res.friend");
    const auto modal = addModal(*this, 0, kNoTag, kVeil);
    addPortrait(*modal);
    addButtons(*modal, *modal->addSubMenu(kMenuZ));
    return true;
}

void FriendChooseView::addPortrait(Node& modal) {
    const auto shownId = std::int64_t{friend_->player_id} + PLAYER_ID_SHOWN_OFFSET;
    modal.add(label(friend_->player_nickname, kTextSize), kNameAt);
    modal.add(label(fmt::format("ID: {}", shownId), kTextSize), kIdAt);
    GLRes::loadRes("res.icon.rzp");
    const auto frame = modal.add(picture(fmt::format("列表_{}.png", friend_->five_e)), kPortraitAt);
    frame->add(picture(GameData::getCardIconFilename(friend_->filesign)), {.anchor = kLowerLeft});
}

void FriendChooseView::addButtons(Node& modal, Menu& menu) {
    for (const Choice& choice : kChoices) {
        modal.add(picture("好友弹出菜单-双线框.png"), choice.at);
        // Chosen by the table's tag, so a tap on the duel never reaches the switch in MenuSel.
        const Handler handler = choice.tag == kDuel ? Handler{this, &FriendChooseView::pvpfriend}
                                                    : Handler{this, &FriendChooseView::MenuSel};
        const auto item = menu.add(button(kActionButton, handler), {.at = choice.at, .tag = choice.tag});
        item->add(label(choice.caption, kTextSize, choice.color), item->centre(), 1);
    }
    menu.add(captionButton(kRedButton, "确定", {this, &FriendChooseView::returnSel}), kCloseAt);
}

void FriendChooseView::pvpfriend() {
    viewLayer.removeAllChildren();
    const auto board = SureFormationView::create(
        {.eventId = friend_->player_id, .fightType = FIGHT_TYPE_DUEL, .battleKind = BATTLE_KIND_FRIEND_DUEL});
    gameData.battleTitle = "玩家对战";
    viewLayer.add(board);
    // The system button stays off during the duel. FirendsView::GetIn turns it on again when a
    // duel that was called off leads back to the friend list.
    setUpMenuEnabled(false);
    GetOut();
}

void FriendChooseView::MenuSel(Node& sender) {
    GameKit::playClickSound();
    DataRobot& robot = DataRobot::shareDataRobot();
    switch (sender.tag()) {
        case kReceiveStamina:
            return robot.getFriendPhy(friend_->player_id, {this, &FriendChooseView::presentStrengthFinish});
        case kGiveStamina:
            return robot.giveFriendPhy(friend_->player_id, {this, &FriendChooseView::acceptStrengthFinish});
        case kWrite: return openChat();
        case kDelete:
            // Deletion is the one action that asks first. The request is sent from deleteFriend
            // once the player has confirmed.
            return MessageBox::AskMsg("", "确认删除此好友？", {this, &FriendChooseView::deleteFriend});
        default: return;
    }
}

void FriendChooseView::returnSel() {
    GameKit::playClickSound();
    GetOut();
}

void FriendChooseView::presentStrengthFinish(const Answer& answer) {
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // Marks the stamina as taken in the shared record, so the list drawn after the box is
    // confirmed already reflects it. On a refusal the flag stays as it was and the menu remains
    // open.
    friend_->phy_flag = false;
    MessageBox::ConMsg("", "成功领取体力", {this, &FriendChooseView::acceptPhyOk});
}

// A gift alters neither the player data nor the friend's record here, so the list is not refreshed
// and the menu stays open for another action.
void FriendChooseView::acceptStrengthFinish(const Answer& answer) {
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    MessageBox::showMsg("提示-成功赠送体力.png");
}

void FriendChooseView::acceptPhyOk() {
    msglayer.removeAllChildren();
    // The list may have closed while the request or the box was pending. lock then gives null, and
    // the menu simply closes without a refresh.
    if (const auto list = parentList.lock()) list->refreshList();
    GetOut();
}

void FriendChooseView::openChat() {
    viewLayer.removeAllChildren();
    const auto chat = SocialView::create();
    // The chat is told whom it addresses before it takes the menu's place, while friend_ is
    // certainly still at hand.
    chat->saytofriend(friend_->player_id, friend_->player_nickname);
    replaceWith(chat);
}

void FriendChooseView::deleteFriend() {
    // Takes the question box away before the request goes out, so it cannot be confirmed a second
    // time while the answer is pending.
    msglayer.removeAllChildren();
    DataRobot::shareDataRobot().delFriend(friend_->player_id, {this, &FriendChooseView::deleteFriendFinish});
}

void FriendChooseView::deleteFriendFinish(const Answer& answer) {
    if (!answer.ok()) return;
    // The record goes even when no list is left to show it.
    FriendRosterView::forget(answer["friend_id"].integer(), FRIEND_STATE_FRIEND);
    // Must follow the removal of the record: refreshList selects from the shared store, and in the
    // other order the deleted friend would still be shown.
    if (const auto list = parentList.lock()) list->refreshList();
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    GetOut();
}

}  // namespace vaskor
