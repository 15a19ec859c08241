/*
 * Runs the chat screen: two tabs, an input panel and a scrolled message list. `TimerLoop` requests
 * the current channel, `getMsgFin` keeps the answer and redraws, and then arms the next
 * `TimerLoop`. Entering the screen, tapping a tab and sending a message also start a fetch.
 * `channel`, `recipientId` and `recipientName` decide where a message goes, and `messages` serves
 * both the drawing and the lookup of a tapped player's name.
 */
#include "SocialView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Answer.h"
#include "ChatMessages.h"
#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "InputBox.h"
#include "MainFrameScene.h"
#include "RechargeQuestion.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFirstTabUpperLeft{320, 948};
constexpr float kTabStep = 160;
constexpr Point kTopFrameTop{320, 960};
constexpr Point kRecipientAt{40, 95};
constexpr Point kCounterAt{620, 95};
constexpr Point kSendAt{560, 45};
constexpr float kCaptionSize = 28;
constexpr Point kInputAt{250, 790};
constexpr Size kInputSize{450, 45};
constexpr Point kBackdropAt{320, 420};
constexpr Point kMessagesAt{30, 130};
constexpr Size kMessagesSize{kChatMessagesWidth, 610};

// Limits the edit box and is also the number the counter starts from, so both must go on using
// this one constant.
constexpr int kMaxCharacters = 40;
constexpr int kPlainMessage = 0;
constexpr float kPollSeconds = 20;
constexpr char kToEveryone[] = "对所有人";

struct Tab {
    MsgChannel channel;
    const char* lit;
    const char* plain;
};

constexpr Tab kTabs[] = {
    {MSG_CHANNEL_ALL, "社交_所有人按钮1.png", "社交_所有人按钮2.png"},
    {MSG_CHANNEL_PRIVATE, "社交_个人按钮1.png", "社交_个人按钮2.png"},
};

// The edit box holds only valid UTF-8, in which every character has one byte that continues no other.
std::string counterText(std::string_view typed) {
    // "你好a" has 7 bytes, 4 of which continue a character, so 3 are counted and 37 remain. The mask
    // makes the test work whether `char` is signed or not.
    const auto characters = std::ranges::count_if(typed, [](char byte) { return (byte & 0xC0) != 0x80; });
    return fmt::format("还可以输入{}字", kMaxCharacters - characters);
}

// The chat passes over every other failure in silence.
void offerRechargeIfPoor(const Answer& refusal) {
    if (refusal.code() == REPLY_CODE_NO_INGOTS) askToRecharge();
}

}  // namespace

Ref<SocialView> SocialView::create() {
    return makeScreen<SocialView>(VIEW_CHAT);
}

bool SocialView::GetIn() {
    gameData.new_chat = false;
    loadSheet("res.friend");
    GLRes::loadPlist("res.chatlist.plist", "res.chatlist.png");
    // The back button lines up with the tabs, whose height is known only after their pictures are
    // loaded.
    const float tabsY = addTabs();
    addInputPanel();
    addMessageArea();
    addBackButton(tabsY);
    return true;
}

void SocialView::onEnter() {
    setUpMenuEnabled(false);
    GlobalView::onEnter();
    GLRes::loadRes("res.icon.rzp");
    // The answer draws into `scrollView`, so `GetIn` must have built the children before it
    // arrives.
    TimerLoop();
}

void SocialView::onExit() {
    setUpMenuEnabled(true);
    GlobalView::onExit();
}

// Each tab is two buttons at the same point: a plain one that stays and a lit one that shows only
// for the current channel. Both carry the channel as their tag, which `MenuSel` and `switchTo`
// read back.
float SocialView::addTabs() {
    activeTabs = addMenu(*this, 7);
    const auto tabs = addMenu(*this, 6);
    const Handler onTap{this, &SocialView::MenuSel};
    Point at;
    for (const Tab& tab : kTabs) {
        const auto lit = button(tab.lit, tab.plain, onTap);
        // The channel's number is also the tab's place in the row: 0 starts at x 320, 1 at 480. A
        // lit picture of 150 by 60 would put the first centre at 395, 918.
        const float left = kTabStep * static_cast<float>(tab.channel);
        at = kFirstTabUpperLeft + Point{left + lit->width() / 2, -lit->height() / 2};
        activeTabs->add(lit, {.at = at, .tag = tab.channel, .visible = tab.channel == channel});
        tabs->add(button(tab.plain, tab.lit, onTap), {.at = at, .tag = tab.channel});
    }
    return at.y;
}

void SocialView::addInputPanel() {
    const auto frame = add(picture("聊天上框.png"), {.at = kTopFrameTop, .z = 4, .anchor = Point{0.5f, 1}});
    recipientLabel = frame->add(label(kToEveryone, kCaptionSize), {.at = kRecipientAt, .anchor = kLowerLeft});
    counterLabel =
        frame->add(label(counterText(""), kCaptionSize), {.at = kCounterAt, .anchor = kLowerRight});
    frame->add(GLSprite::create("聊天发送按钮1.png", "聊天发送按钮2.png", {this, &SocialView::sendMsg}),
               kSendAt);

    const EditOptions options{.maxLength = kMaxCharacters, .textColor = kBlack};
    editBox = add(inputBox("聊天上框内框.png", kInputSize, options), kInputAt, 10);
    editBox->setOnChange({this, &SocialView::onInputChanged});
}

void SocialView::addMessageArea() {
    add(picture("花纹底2.jpg"), kBackdropAt);
    scrollView = add(ScrollView::create(kMessagesSize, ScrollView::Axis::Vertical, nullptr), kMessagesAt, 1);
}

void SocialView::addBackButton(float y) {
    const auto back =
        GLSprite::create("社交_返回绿按钮1.png", "社交_返回绿按钮2.png", {this, &SocialView::returnSel});
    add(back, Point{back->width() / 2, y}, 10);
}

void SocialView::returnSel() {
    GameKit::playClickSound();
    goTo(VIEW_SOCIAL);
}

// The recipient must be set before `switchTo`, which writes the label from it.
void SocialView::saytofriend(int playerId, std::string name) {
    recipientId = playerId;
    recipientName = std::move(name);
    switchTo(MSG_CHANNEL_PRIVATE);
}

void SocialView::MenuSel(Node& tab) {
    switchTo(tab.tag());
}

// The public channel resets the recipient to 0, while a tap on the private tab leaves
// `recipientId` as it was. The name is not cleared, since the label uses it only when the id is
// not 0.
void SocialView::switchTo(int newChannel) {
    GameKit::playClickSound();
    channel = newChannel;
    for (const auto& tab : activeTabs->children()) tab->setVisible(tab->tag() == channel);
    TimerLoop();
    if (channel == MSG_CHANNEL_ALL) recipientId = 0;
    recipientLabel->setText(recipientId == 0 ? kToEveryone : "对 " + recipientName);
}

// A tapped node carries the player's id as its tag. The name comes from the first message that
// this player sent, or else from the node's own user data. A tap on oneself does nothing.
void SocialView::SaytoSomeone(Node& sender) {
    const int playerId = sender.tag();
    if (playerId == gameData.playerData.id) return;
    for (const JsonView message : JsonView(messages)) {
        if (message["send_player_id"].integer() == playerId) {
            return saytofriend(playerId, message["send_player_name"].text());
        }
    }
    // Somebody who has been written to, but has not answered.
    saytofriend(playerId, sender.userData<std::string>());
}

void SocialView::onInputChanged(const std::string& text) {
    counterLabel->setText(counterText(text));
}

void SocialView::sendMsg() {
    const std::string text = editBox->text();
    if (text.empty()) return;
    DataRobot::shareDataRobot().SendMessage(recipientId, text, kPlainMessage, channel,
                                            {this, &SocialView::sendMsgFin});
}

// The box is emptied only here, so a refused message stays in it and can be sent again.
void SocialView::sendMsgFin(const Answer& answer) {
    if (!answer.ok()) return offerRechargeIfPoor(answer);
    counterLabel->setText(counterText(""));
    TimerLoop();
    editBox->setText("");
}

// Sends one request and repeats nothing by itself; the next round is armed in `getMsgFin`.
void SocialView::TimerLoop() {
    DataRobot::shareDataRobot().GetMessage(channel, {this, &SocialView::getMsgFin});
}

void SocialView::getMsgFin(const Answer& answer) {
    if (!answer.ok()) return offerRechargeIfPoor(answer);
    messages = answer["msg_list"].raw();
    // Only a change of the text counts: the same text again costs no drawing and arms no further fetch.
    if (answer.text() == lastAnswer) return;
    lastAnswer = answer.text();
    showMessages();
    // Tab taps and sendings fetch outside the 20 s rhythm, so an older timer may still be waiting.
    // It is dropped before the new one is armed; the other way round the new one would go too. The
    // early returns above leave a waiting timer in place.
    stopActions();
    after(kPollSeconds, &SocialView::TimerLoop);
}

void SocialView::showMessages() {
    const auto content = chatMessages(JsonView(messages), {this, &SocialView::SaytoSomeone});
    // A short list hangs from the top of the window; a long one is scrolled to its top, the latest message.
    const auto page = make<Node>();
    page->setSize({kMessagesSize.width, std::max(kMessagesSize.height, content->height())});
    // With content 200 high the page is 610 and the content stands at 410, touching the top. With
    // content 900 high the page is 900 and the content stands at 0.
    page->add(content, Point{0, page->height() - content->height()});
    scrollView->setContent(page);
    // The offset depends on the page's height, so it is asked for after `setContent`.
    scrollView->setOffset(scrollView->farthestOffset());
}

}  // namespace vaskor
