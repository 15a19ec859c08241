// The login through the Kp27 platform. The Java side shows the platform's own login and reports a session,
// which the account server exchanges for the game account and the list of game servers.
#pragma once

#include <string>

#include "LoginLayer.h"

namespace vaskor {

class LoginSceneKpHub : public LoginLayer {
public:
    static Ref<Scene> scene();
    /// The live login scene, or null.
    static Ref<LoginSceneKpHub> getInstance();

    /// Whether the login button may start the platform's login. From any thread.
    static void setBtnState(bool mayStart);

    /// The platform has signed the user in.
    void platform_login(const std::string& sessionId, const std::string& userId);

    void onEnter() override;

private:
    void init();
    static void jniAccountLogin();
    void platform_loginFinish(const Answer& answer);
    void showLoginFace();

    Ref<GLSprite> loginButton;
    bool faceShown = false;
};

}  // namespace vaskor
