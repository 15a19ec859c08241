/*
 * Lets the player pick a stone kind and give it to one friend or to all that are listed. A kind
 * must be chosen before anything is sent, so the strip of stones is built, and its first kind
 * selected, before the friends are asked for. `recipients` is cut from the shared friend list and
 * feeds both the rows and the gift to all. Both ways of giving meet in giveTo, and the answer
 * takes the friends it names off the list.
 */
#include "ChatPresentToFriendView.h"

#include "CatalogueTables.h"
#include "DataRobot.h"
#include "FormationArt.h"
#include "GameData.h"
#include "HubLayers.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "Payload.h"
#include "StoneRows.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kTopFrameAt{320, 641};
constexpr Point kCaptionAt{143, 684};
constexpr Point kGiveAllAt{463, 683.5};
constexpr Point kFirstStoneAt{98, 605};
constexpr float kStonePitch = 110;
constexpr Size kListSize{538, 400};

// The level stands right of its point, not centred on it: centred, the give button would cover its digits.
constexpr FriendBoard kBoard{"赠送好友木板内容.png", {260, 68}, 55, kLowerLeft};
constexpr Point kWishesAt[] = {{140, 26}, {200, 26}, {260, 26}};  // on the board
constexpr Point kGiveAt{470, 45};

constexpr ButtonArt kGiveAllButton{"一键赠送黄按钮1.png", "一键赠送黄按钮2.png"};
constexpr ButtonArt kGiveButton{"赠送红按钮1.png", "赠送红按钮2.png"};
// The disabled look marks the chosen kind.
constexpr ButtonArt kStoneButton{"阵法石底框.png", "阵法石选中框.png", "阵法石选中框.png"};

// Each wish keeps its own place on the board, so an unset one leaves a gap instead of moving the
// others up. With stone1 at 0 and stone2 at 5, stone 5 is drawn at x 200 and x 140 stays empty.
void addWishes(Node& board, const FriendData& player) {
    const int wishes[] = {player.stone1, player.stone2, player.stone3};
    for (std::size_t slot = 0; slot < std::size(wishes); ++slot) {
        if (wishes[slot] > 0)
            board.add(stonePicture(wishes[slot]), {.at = kWishesAt[slot], .scale = kBoardStoneScale});
    }
}

}  // namespace

Ref<ChatPresentToFriendView> ChatPresentToFriendView::create() {
    return makeScreen<ChatPresentToFriendView>(VIEW_STONE_GIVE);
}

bool ChatPresentToFriendView::GetIn() {
    createInfo("赠送好友title.png", plainBackButton({this, &ChatPresentToFriendView::returnSel}));
    loadStoneSheets();
    add(picture("好友赠予框.png"), kTopFrameAt);
    add(picture("选择赠送材料.png"), kCaptionAt, 2);
    add(GLSprite::create(kGiveAllButton, {this, &ChatPresentToFriendView::GiveStone}), kGiveAllAt, 4);
    addStoneStrip();
    GetFriendList();
    return true;
}

void ChatPresentToFriendView::onEnter() {
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    GlobalView::onEnter();
}

void ChatPresentToFriendView::addStoneStrip() {
    Point at = kFirstStoneAt;
    for (const auto& stone : ChatStone::shareChatStone().getArray()) {
        const auto frame = GLSprite::create(kStoneButton, {this, &ChatPresentToFriendView::setStone});
        // The tag carries the stone id, which setStone reads back as the choice. Places run
        // rightwards from x 98 in steps of 110, so the first three stones stand at 98, 208 and
        // 318.
        stoneButtons.push_back(add(frame, {.at = at, .tag = stone->id}));
        add(stonePicture(stone->id), at);
        at.x += kStonePitch;
    }
    // Preselects the first kind, so chosenStone matches a real stone from the start. With an empty
    // table it stays 0, and giveTo then sends nothing.
    if (!stoneButtons.empty()) setStone(*stoneButtons.front());
}

void ChatPresentToFriendView::setStone(Node& chosen) {
    chosenStone = chosen.tag();
    // Goes over the whole strip, so the frame chosen before is enabled again in the same pass that
    // disables the new one. No separate record of the old choice is needed.
    for (const auto& frame : stoneButtons) frame->setEnable(frame->tag() != chosenStone);
}

void ChatPresentToFriendView::GetFriendList() {
    DataRobot::shareDataRobot().friendlist({this, &ChatPresentToFriendView::GetFriendListFin});
}

void ChatPresentToFriendView::GetFriendListFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    if (answer.ok()) gameData.createFriendList(answer["friend_data"]);
    // The screen that follows has dropped this one's sheet, which the rows are cut from.
    if (!running()) return;
    if (!answer.ok()) return showRefusal(answer);
    // From here on the screen works on its own selection: friends marked is_give are left out of
    // it, so neither the rows nor the gift to all can reach them.
    recipients = gameData.friendList;
    std::erase_if(recipients,
                  [](const auto& player) { return player->state != FRIEND_STATE_FRIEND || player->is_give; });
    giveList = addPagedList(*this, kStoneFriendsAt);
    giveList->BindSelector(kListSize, recipients.size(),
                           {this, &ChatPresentToFriendView::pullScrollViewData});
}

void ChatPresentToFriendView::pullScrollViewData(PagedListView& list, int page) {
    list.SetCanRollPage(true);
    showPage(page, recipients.size());
    for (const int index : rowsOfPage(page, recipients.size())) {
        const FriendData& player = *recipients[index];
        const FriendRow row = addStoneFriendRow(list, index, player, kBoard);
        addWishes(*row.board, player);
        // The button is tagged with the player's id, not with the row index. An index would point
        // at someone else once a gift has shortened `recipients`, while the id stays right.
        row.companion->add(GLSprite::create(kGiveButton, {this, &ChatPresentToFriendView::GiveOneStone}),
                           {.at = kGiveAt, .tag = player.player_id});
    }
}

void ChatPresentToFriendView::GiveOneStone(Node& sender) {
    // A single id goes out as a list of one, so the same request serves both ways of giving.
    giveTo(std::to_string(sender.tag()));
}

void ChatPresentToFriendView::GiveStone() {
    std::vector<int> ids;
    // Takes in the friends on all pages, not just those on the page in view.
    for (const auto& player : recipients) ids.push_back(player->player_id);
    const std::string joined = idList(ids);
    log("stone for all: {}", joined);
    giveTo(joined);
}

void ChatPresentToFriendView::giveTo(const std::string& playerIds) {
    // Without a table of stones no kind is chosen.
    if (stoneButtons.empty()) return;
    // The kind is read at the moment of giving, so changing the choice on the strip needs no
    // redrawing of the rows.
    DataRobot::shareDataRobot().GiveStone(playerIds, chosenStone,
                                          {this, &ChatPresentToFriendView::GiveStoneFin});
}

void ChatPresentToFriendView::GiveStoneFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // Nothing of the store changes; what follows is this screen's own, whose rows are gone with it.
    if (!running()) return;
    if (!answer.ok()) return showRefusal(answer);
    MessageBox::showMsg("提示-赠送阵法石成功.png");
    // The answer decides who leaves the list, not the request. If 7, 8 and 9 were asked for and
    // the answer names 7 and 9, friend 8 keeps a row and can be tried again.
    for (const JsonView given : answer["friend_list"]) {
        std::erase(recipients, findBy(recipients, &FriendData::player_id, given["player_id"].integer()));
    }
    // Staying on the page lets the player go on giving down a long list without being sent back to
    // the start after each gift.
    if (giveList) giveList->refreshKeepingPage(recipients.size());
}

}  // namespace vaskor
