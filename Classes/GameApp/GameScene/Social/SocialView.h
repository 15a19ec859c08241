// The chat, with a channel for everyone and a private one. It fetches the messages again 20 s after every
// answer that brought a change; an unchanged or failed answer ends that until the next tab tap or sending.
#pragma once

#include <json/value.h>

#include "GlobalView.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"

namespace vaskor {

enum MsgChannel : int { MSG_CHANNEL_ALL, MSG_CHANNEL_PRIVATE };

class SocialView : public GlobalView {
public:
    static Ref<SocialView> create();

    bool GetIn() override;
    void onEnter() override;
    void onExit() override;

    // Makes that player the recipient and switches to the private channel.
    void saytofriend(int playerId, std::string name);

private:
    // Gives the height at which the tabs stand.
    float addTabs();
    void addInputPanel();
    void addMessageArea();
    void addBackButton(float y);
    void returnSel();

    void MenuSel(Node& tab);
    void switchTo(int newChannel);
    void SaytoSomeone(Node& sender);

    void onInputChanged(const std::string& text);
    void sendMsg();
    void sendMsgFin(const Answer& answer);

    // Fetches the current channel.
    void TimerLoop();
    void getMsgFin(const Answer& answer);
    void showMessages();

    std::string lastAnswer;  // the text of the latest successful answer that was shown
    Json::Value messages;    // the "msg_list" of the latest successful answer
    Ref<EditBox> editBox;
    Ref<ScrollView> scrollView;
    Ref<Label> counterLabel;
    Ref<Menu> activeTabs;  // the lit pictures, of which only the current tab's shows
    Ref<Label> recipientLabel;
    int recipientId = 0;  // 0: everyone
    std::string recipientName;
    int channel = MSG_CHANNEL_ALL;
};

}  // namespace vaskor
