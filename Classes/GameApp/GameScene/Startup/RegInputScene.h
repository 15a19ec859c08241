// The second step of a new player's registration: the nickname. It creates the player on the chosen game
// server, enters that server again and opens the hub.
#pragma once

#include <string>

#include "Common.h"
#include "engine/EditBox.h"

namespace vaskor {

class Answer;

class RegInputScene : public Scene {
public:
    /// `heroId` is the chosen starting hero.
    static Ref<Scene> scene(int heroId);

private:
    void init();
    void addNicknameBox();

    void RegSubmit();
    void RegFin(const Answer& answer);
    void loginFinish(const Answer& answer);
    static void RegBack();

    /// The box leaves while the message is up, and an empty one follows.
    void MsgDialog(const std::string& text);

    int heroId = 0;
    Ref<EditBox> nicknameBox;
};

}  // namespace vaskor
