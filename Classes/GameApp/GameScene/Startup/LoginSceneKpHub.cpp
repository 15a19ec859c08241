#include "LoginSceneKpHub.h"

#include <atomic>

#include "DataRobot.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "SceneMessage.h"
#include "Widgets.h"

namespace vaskor {
namespace {

std::atomic<bool> loginBtnState = false;
WeakRef<LoginSceneKpHub> pLoginScene;

}  // namespace

Ref<Scene> LoginSceneKpHub::scene() {
    auto scene = make<Scene>();
    const auto login = scene->add(make<LoginSceneKpHub>());
    login->init();
    pLoginScene = login;
    return scene;
}

Ref<LoginSceneKpHub> LoginSceneKpHub::getInstance() {
    return pLoginScene.lock();
}

void LoginSceneKpHub::setBtnState(bool mayStart) {
    loginBtnState = mayStart;
}

void LoginSceneKpHub::init() {
    addStartPicture();
    setBtnState(false);
    loginButton = add(GLSprite::create("btnLogin1.png", "btnLogin2.png", &jniAccountLogin), kMainButtonAt);
    loginButton->run(pulsing());
}

void LoginSceneKpHub::onEnter() {
    Layer::onEnter();
    setBtnState(true);
    jniAccountLogin();
}

void LoginSceneKpHub::jniAccountLogin() {
    if (loginBtnState.exchange(false)) GLSys::callActivity("accountLogin", "()V");
}

void LoginSceneKpHub::platform_login(const std::string& sessionId, const std::string& userId) {
    Json::Value login;
    login["imei"] = GLSys::getImei();
    login["uid"] = userId;
    login["session_id"] = sessionId;
    login["platform"] = GLSys::getPlatform();
    login["channel"] = GLSys::getChannel();
    login["os"] = "ad";
    DataRobot::shareDataRobot().kp27_net(login, {this, &LoginSceneKpHub::platform_loginFinish});
}

void LoginSceneKpHub::platform_loginFinish(const Answer& answer) {
    if (!answer.ok()) {
        setBtnState(true);
        return showSceneMessage(*this, "提示", answer.msg());
    }
    keepLoginAnswer(answer);
    GLUserData::save(SLOT_ACCOUNT, answer["user_name"].text());
    GLUserData::save(SLOT_PASSWORD, answer["user_pwd"].text());
    showLoginFace();
}

void LoginSceneKpHub::showLoginFace() {
    if (std::exchange(faceShown, true)) return;
    showNotice();
    loginButton->removeFromParent();
    addServerFace(WhenAllBusy::ChooseLast);
}

}  // namespace vaskor
