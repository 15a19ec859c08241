// Meeting another player on the road: fight her, ignore her, or ask for her friendship.
#include <fmt/core.h>

#include "BattleScene.h"
#include "DataRobot.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "IconSprite.h"
#include "MessageBox.h"
#include "SearchView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr int kMeetingZ = 12;
constexpr int kPanelZ = 7;
constexpr int kMenuZ = 9;
constexpr int kCaptionZ = 30;

constexpr Point kPanelAt{320, 580};
constexpr Point kFightAt{160, 450};
constexpr Point kIgnoreAt{320, 450};
constexpr Point kBefriendAt{480, 450};
constexpr float kButtonSqueeze = 0.75f;

// On the panel.
constexpr Point kIconAt{100, 250};
constexpr Point kLevelAt{136, 294};
constexpr Point kNameAt{185, 272};
constexpr Point kFightValueAt{185, 228};
constexpr Point kQuestionAt{272, 135};
constexpr TextBox kQuestionBox{{440, 90}, Align::Left, VerticalAlign::Centre};
constexpr Color kFightValueColor{255, 0, 0};
constexpr float kTextSize = 30;

constexpr float kPartingSeconds = 0.8f;
constexpr float kRequestNoticeDelay = 3;

// Built wholly from the event's friend_data, so it needs no request of its own.
Ref<Node> panelOf(JsonView player) {
    const auto panel = picture("提示框.png");
    panel->add(IconSprite::create(player["filesign"].text(), player["five_e"].text()), kIconAt);
    panel->add(levelFontLabel(player["level"].integer()), {.at = kLevelAt, .scale = 0.8f});
    panel->add(label(player["name"].text(), kTextSize), {.at = kNameAt, .anchor = kMiddleLeft});
    panel->add(label(fmt::format("战力:{}", player["fight_val"].integer()), kTextSize, kFightValueColor),
               {.at = kFightValueAt, .anchor = kMiddleLeft});
    panel->add(label("遇见玩家,你想对她做点什么呢？", kTextSize, kQuestionBox), kQuestionAt);
    return panel;
}

}  // namespace

void SearchView::MeetPlayer() {
    encounterCard->removeFromParent();
    // UnRunTalk keeps quiet while this is set, so clearing it lets the idle talk resume.
    encounterShown = false;
    GLRes::loadRes("res.main.rzp");
    const auto modal = addModal(*this, kMeetingZ, DIALOG_MEET_PLAYER);
    modal->add(panelOf(event()["friend_data"]), kPanelAt, kPanelZ);

    const auto menu = modal->addSubMenu(kMenuZ);
    // Builds one button with its caption. The inner click handler captures by value, because it
    // outlives this call and its local references.
    const auto addChoice = [&](const ButtonArt& art, const char* caption, Point at,
                               void (SearchView::*chosen)()) {
        const auto click = [this, chosen] {
            GameKit::playClickSound();
            (this->*chosen)();
        };
        const auto item = menu->add(button(art, {this, click}), at);
        item->setScale(kButtonSqueeze, 1);
        item->add(shadowLabel(caption, kTextSize), item->centre(), kCaptionZ);
    };
    addChoice(kGreenButton, "削她", kFightAt, &SearchView::FightFriend);
    addChoice(kRedButton, "无视", kIgnoreAt, &SearchView::RemoveMeetFriend);
    // The event already says whether she is a friend, so the handler is picked here: a friend
    // brings a notice of points, anyone else a request to the server.
    addChoice(kRedButton, "加好友", kBefriendAt,
              event()["isfriend"].flag() ? &SearchView::cancelAddFriend : &SearchView::AddFriend);
}

// The one choice that does not go through RemoveMeetFriend: it leaves for the battle, with the
// other player's id passed as eventId, and does not end the step here.
void SearchView::FightFriend() {
    gameData.battleTitle = "玩家对战";
    leaveForBoard({.dupMainId = gameData.event_id,
                   .dupId = gameData.dup_id,
                   .eventId = event()["friend_data"]["id"].integer(),
                   .fightType = FIGHT_TYPE_NO_ALLY,
                   .battleKind = BATTLE_KIND_EXPLORE_PLAYER});
}

// The dialog stays open until the answer comes, and AddFriendFin closes it.
void SearchView::AddFriend() {
    DataRobot::shareDataRobot().AddFriend(event()["friend_data"]["id"].integer(),
                                          {this, &SearchView::AddFriendFin});
}

void SearchView::AddFriendFin(const Answer& answer) {
    // Comes before the answer is examined, so a refused request ends the step just as a sent one
    // does. Returning earlier on a refusal would leave the dialog up and the step unfinished.
    RemoveMeetFriend();
    if (!answer.ok()) return ShowMsg(answer.msg());
    MessageBox::SearchMsg(*this, "提示-成功发送好友申请.png", kRequestNoticeDelay);
}

// Asks the server for nothing: the name and the points come from the event, and the step ends as
// if she had been ignored.
void SearchView::cancelAddFriend() {
    RemoveMeetFriend();
    ShowMsg(fmt::format("{}已经是你的好友了!获得友情点{}", event()["friend_data"]["name"].text(),
                        event()["friend_point"]["def_key"].integer()));
}

// The common end of ignoring and befriending. After 0.8 seconds CheckisUpgrade applies the event's
// player data and finishes the step, so a new choice that stays on this screen should end here
// too.
void SearchView::RemoveMeetFriend() {
    removeChildByTag(DIALOG_MEET_PLAYER);
    closeStepAfter(kPartingSeconds);
}

}  // namespace vaskor
