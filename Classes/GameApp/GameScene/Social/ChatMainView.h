// The social hub: four large buttons that lead to the friends, the chat, the friend requests and the received
// stones. A badge blinks on each that had news when the hub was built.
#pragma once

#include "GlobalView.h"

namespace vaskor {

enum SocialButton : int { SOCIAL_BUTTON_FRIENDS, SOCIAL_BUTTON_CHAT, SOCIAL_BUTTON_ADD, SOCIAL_BUTTON_GIFTS };

class ChatMainView : public GlobalView {
public:
    static Ref<ChatMainView> create();

    bool GetIn() override;

private:
    void MenuSel(Node& sender);
    void returnSel();
};

}  // namespace vaskor
