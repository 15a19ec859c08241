// The login with an account of the account server, for a build without the Kp27 platform: such a build hands
// over from the start-up scene to `LoginScene::scene`. It signs in with the stored account, or shows the
// login window, from which a new account can be registered.
#pragma once

#include <string>

#include "LoginLayer.h"
#include "engine/EditBox.h"

namespace vaskor {

class LoginScene : public LoginLayer {
public:
    static Ref<Scene> scene();

    /// Takes the answer of a lookup of the device's account: signs in with it, or else registers one.
    void checkImei(const Answer& answer);

private:
    enum class WindowMode { Login, Registration };

    void init();

    // The windows
    void showLoginWin();
    void showRegWin();
    void addRegistrationBoxes(const std::string& account, const std::string& password,
                              const std::string& repeat);
    Ref<EditBox> addBox(int tag, float y, EditOptions options, const std::string& text);
    void addButton(Ref<GLSprite> button, Point at, int tag);
    void removeTagged(int firstTag, int lastTag);
    void removeBoxes();

    // The login
    void userLogin();
    void sendLogin(std::string account, std::string password);
    void userLoginFinish(const Answer& answer);
    void showLoginFace();
    void setServerListOpen(bool open) override;

    // The registration
    void userReg();
    void userRegFinish(const Answer& answer);
    void oneKeyReg();
    void oneKeyRegFinish(const Answer& answer);

    /// The boxes leave while the message is up; its OK brings them back.
    void MsgDialog(const std::string& text);
    void removefuhuoclick();

    /// Until the login window has been shown.
    bool startsAutomatically_ = true;
    WindowMode windowMode_ = WindowMode::Login;
    /// A box keeps its text after it has left the scene.
    Ref<EditBox> accountBox_;
    Ref<EditBox> passwordBox_;
    Ref<EditBox> repeatBox_;
    /// What the latest login was sent with.
    std::string account_;
    std::string password_;
    Ref<GLSprite> accountSwitch_;
};

}  // namespace vaskor
