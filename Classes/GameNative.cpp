#include "GameNative.h"

#include "Common.h"
#include "GameApplication.h"
#include "LoginSceneKpHub.h"
#include "Routes.h"
#include "UpdateScene.h"
#include "engine/MainThread.h"
#include "engine/Notifications.h"

namespace vaskor::native {
namespace {

GameApplication application;

}  // namespace

void nativeInit(int width, int height) {
    if (application.launched()) return notifications::post(notifications::kSurfaceRecreated);
    director().setFrameSize({width, height});
    application.launch();
}

void nativeOnPause() {
    if (application.launched()) application.enterBackground();
}

void nativeOnResume() {
    if (application.launched()) application.enterForeground();
}

void nativeShutdown() {
    application.shutDown();
}

void nativeUpdateRes() {
    UpdateScene::markResUpdateReady();
}

int nativeGetPlatform() {
    return 1;
}

void nativeLoginStart() {
    LoginSceneKpHub::setBtnState(true);
}

void nativeLogin(const std::string& sessionId, const std::string& userId) {
    postToMainThread([sessionId, userId] {
        if (const auto login = LoginSceneKpHub::getInstance()) login->platform_login(sessionId, userId);
    });
}

void nativeCheckPayOrder() {
    postToMainThread(Routes::paymentPageReturned);
}

}  // namespace vaskor::native
