// The dialog after a fight beside an ally: it shows the friendship points won, offers to befriend a stranger,
// and leads on to the screen that the fight came from.
#include <fmt/core.h>

#include "CardSprite.h"
#include "DataRobot.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// Black at an alpha of 188 out of 255, so the screen behind stays faintly visible.
constexpr Color kBackdrop{0, 0, 0, 188};
constexpr Point kTitleAt{320, 675};
constexpr Point kNicknameAt{320, 625};
constexpr Point kCardAt{320, 480};
constexpr Point kPointsWonAt{220, 320};
constexpr Point kPointsHeldAt{220, 280};
constexpr Point kQuestionAt{320, 220};
constexpr Point kConfirmAt{320, 130};
constexpr Point kAddAt{170, 130};
constexpr Point kCancelAt{460, 130};

constexpr int kDialogZ = 10;
constexpr int kContentZ = 7;
constexpr int kTextZ = 8;
constexpr int kMenuZ = 9;

// Only shown here; the server books them.
constexpr int kPointsWithFriend = 10;
constexpr int kPointsWithStranger = 5;

// Any type other than 0 counts as a friend. The texts, the points and the choice of buttons all
// follow from this one test.
bool isFriend(const FightingFriend& ally) {
    return ally.type != 0;
}

// A friend's dialog announces 10 points and asks nothing; a stranger's announces 5 and adds the
// question that the two buttons answer.
void addTexts(Node& content, const FightingFriend& ally) {
    const auto addPoints = [&content](const char* caption, int points, Point at) {
        content.add(label(fmt::format("{}:{}", caption, points), 26),
                    {.at = at, .z = kTextZ, .anchor = kLowerLeft});
    };
    content.add(label(isFriend(ally) ? "友情点结算" : "添加好友", 40), kTitleAt, kTextZ);
    content.add(label(ally.player_nickname, 30), kNicknameAt, kTextZ);
    addPoints("得到友情点数", isFriend(ally) ? kPointsWithFriend : kPointsWithStranger, kPointsWonAt);
    addPoints("当前友情点数", gameData.playerData.friends_point, kPointsHeldAt);
    if (!isFriend(ally)) content.add(label("他不是您的好友,是否添加他为好友?", 30), kQuestionAt, kTextZ);
}

void addCard(Node& content, const FightingFriend& ally) {
    const auto card = content.add(CardSprite::create(CardFace::of(ally), kCardAt), {.z = 1, .scale = 0.9f});
    // Added to the card rather than to the content, so it is scaled to 0.9 along with the card and
    // keeps its place in the corner.
    card->add(GameKit::getCardLeftDown(ally.hero_uncommon, ally.hero_type, 0),
              {.z = 10, .anchor = kLowerLeft});
}

void addButtons(Menu& menu, const FightingFriend& ally, int kind) {
    if (isFriend(ally)) {
        menu.add(captionButton(kRedButton, "确定", &MainFrameScene::AddFriendEnd), kConfirmAt);
    } else {
        // The ally's player id travels as the button's tag, from which AddFriend takes the id for
        // its request.
        menu.add(captionButton(kGreenButton, "添加", &MainFrameScene::AddFriend),
                 {.at = kAddAt, .tag = ally.player_id});
        menu.add(captionButton(kRedButton, "取消", &MainFrameScene::AddFriendEnd), kCancelAt);
    }
    // The handlers receive nothing but the sender, so every button carries the battle kind.
    // Without it they could not tell which screen comes next.
    for (const auto& item : menu.children()) item->setUserData(kind);
}

void showDialog(const FightingFriend& ally, int kind) {
    GLRes::loadRes("res.main.rzp");
    const auto modal = msglayer.add(make<GLModeLayer>(kBackdrop), {.z = kDialogZ, .tag = DIALOG_ADD_ALLY});
    const auto content = modal->add(make<Node>(), {.z = kContentZ});
    addTexts(*content, ally);
    addCard(*content, ally);
    addButtons(*modal->addSubMenu(kMenuZ), ally, kind);
}

// An ally helps once, and is then off the list.
void dismissAlly() {
    const auto ally = MainFrameScene::battleffan;
    if (!ally) return;
    // Compared by player id, not by reference, so the entry goes even if the list holds a
    // different object for the same player.
    std::erase_if(gameData.fightingFriendList,
                  [&ally](const auto& other) { return other->player_id == ally->player_id; });
}

// The common way out, whether the player declines, the request succeeds, a refusal is acknowledged
// or there was no ally at all. The ally and the dialog go first, then the kind selects the next
// screen; a kind without a case only closes the dialog.
void closeAndGoOn(int kind) {
    dismissAlly();
    msglayer.removeAllChildren();
    if (Guide::active()) MessageBox::cleanMessage();

    switch (kind) {
        case BATTLE_KIND_EXPLORE_BOSS:
        // Both exploration kinds share one way back, and searchLayer itself decides between the
        // search and the area list.
        case BATTLE_KIND_EXPLORE_PLAYER: return MainFrameScene::searchLayer();
        case BATTLE_KIND_DUNGEON:
            setbelowMenuVisible(true);
            setbelowMenuEnabled(true);
            return Guide::active() ? MainFrameScene::toMainViewForBegunnersGuide()
                                   : MainFrameScene::fbLayer();
        case BATTLE_KIND_ACTIVITY: setbelowMenuVisible(true); return MainFrameScene::atilayer();
        case BATTLE_KIND_ARENA: setbelowMenuVisible(true); return MainFrameScene::topvp();
        default: return;
    }
}

}  // namespace

void MainFrameScene::addFightFriend(Ref<FightingFriend> ally, int kind) {
    log("add-ally dialog after a battle of kind {}", kind);
    // The tutorial overrides both arguments: it takes the first ally on the list and treats the
    // fight as a dungeon battle. An empty list gives null, which skips the dialog.
    if (Guide::active()) {
        const auto& allies = gameData.fightingFriendList;
        ally = allies.empty() ? nullptr : allies.front();
        kind = BATTLE_KIND_DUNGEON;
    }
    // Comes before the test for an ally, so the main view is put up with or without a dialog.
    viewLayer.add(MainView::create());
    if (!ally) return closeAndGoOn(kind);
    showDialog(*ally, kind);
    Guide::addAllyDialogShown(ally->player_id);
}

void MainFrameScene::AddFriend(Node& sender) {
    GameKit::playClickSound();
    const auto requester = msglayer.get();
    // Without the dialog layer there is nowhere to keep the kind and nobody to receive the answer,
    // so no request is sent.
    if (!requester) return;
    // The kind waits for the answer on the dialog layer.
    requester->setUserData(sender.userData<int>());
    DataRobot::shareDataRobot().AddFriend(sender.tag(), {requester, &AddFriendFin});
}

void MainFrameScene::AddFriendFin(const Answer& answer) {
    const auto requester = msglayer.get();
    if (!requester) return;
    // Read before any branch, since the clicked button is not passed along with the answer.
    const int kind = requester->userData<int>();
    if (!answer.ok()) {
        // The dialog stays under the tutorial's copy of its button, which tries again.
        if (Guide::active()) return showRefusal(answer);
        // Moving on is left to the message's handler, so the player can read the refusal first.
        // The kind is copied into it and does not depend on the layer's data by then.
        showRefusal(answer, {requester, [kind] { closeAndGoOn(kind); }});
    } else if (Guide::active()) {
        Guide::allyRequestSent();
        // The same fixed kind with which the tutorial opened the dialog.
        closeAndGoOn(BATTLE_KIND_DUNGEON);
    } else {
        MessageBox::showMsg("提示-成功发送好友申请.png");
        closeAndGoOn(kind);
    }
    requester->removeAllChildren();
}

// Serves both the friend's confirm button and the stranger's cancel button. Neither sends a
// request, so the kind is read directly from the button.
void MainFrameScene::AddFriendEnd(Node& sender) {
    closeAndGoOn(sender.userData<int>());
}

}  // namespace vaskor
