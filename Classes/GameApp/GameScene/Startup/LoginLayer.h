// What the two login scenes share: the start picture and all that follows an accepted login, which is the
// notice board, the choice of a game server and the entry into it.
#pragma once

#include <string>

#include "Common.h"
#include "GLJson.h"

namespace vaskor {

class Answer;
class GLSprite;
class PagedListView;

class LoginLayer : public Layer {
protected:
    static constexpr Point kMainButtonAt{320, 70};
    static constexpr int kServerBoxTag = 20001;
    static constexpr int kServerNameTag = 20002;
    static constexpr int kEnterButtonTag = 20003;

    /// What is chosen when no server was saved and all are busy.
    enum class WhenAllBusy { ChooseNone, ChooseLast };

    /// Starts the music and shows the start picture.
    void addStartPicture();
    /// Keeps the servers and the notice of an accepted login.
    void keepLoginAnswer(const Answer& answer);
    /// Shows the notice board if the account server asked for it, once per scene.
    void showNotice();
    /// The box with the chosen server and the enter button.
    void addServerFace(WhenAllBusy fallback);
    /// The server face gives way while the server list is open.
    virtual void setServerListOpen(bool open);

private:
    /// Null when none qualifies.
    JsonView chooseDefaultServer(WhenAllBusy fallback) const;

    void chooseServer();
    void pullScrollViewDataForServer(PagedListView& list, int page);
    void checkItem(Node& row);
    void closeSel();

    void Login();
    void LoginFinish(const Answer& answer);

    Json::Value servers;
    bool noticeShown = false;
    Ref<GLSprite> serverBox;
    Ref<Label> serverNameLabel;
    Ref<GLSprite> enterButton;
};

}  // namespace vaskor
