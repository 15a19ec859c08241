#include "RegInputScene.h"

#include "DataRobot.h"
#include "GLUserData.h"
#include "GameData.h"
#include "InputBox.h"
#include "MainFrameScene.h"
#include "RegScene.h"
#include "SceneMessage.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNicknameAt{330, 601};
constexpr Size kNicknameSize{388, 76};
constexpr Point kEnterAt{322, 480};
constexpr Point kBackAt{209.5, 899.5};
constexpr int kMaxNicknameLength = 7;

/// Whether the nickname is a whole line of the list of forbidden names.
bool isForbidden(const std::string& nickname) {
    const auto asLine = [](const std::string& text) { return "\r\n" + text + "\r\n"; };
    const auto names = GLRes::getFile("res.data.rzp", "error.txt");
    return names && asLine(*names).find(asLine(nickname)) != std::string::npos;
}

}  // namespace

Ref<Scene> RegInputScene::scene(int heroId) {
    auto scene = make<RegInputScene>();
    scene->heroId = heroId;
    scene->init();
    return scene;
}

void RegInputScene::init() {
    GLRes::loadRes("res.reg.rzp");
    GLRes::loadPlist("login_init.plist", "login_init.png");
    add(picture("注册-底图.png"), kScreenCentre);
    addNicknameBox();
    add(GLSprite::create("注册-进入按钮1.png", "注册-进入按钮2.png", {this, &RegInputScene::RegSubmit}),
        kEnterAt);
    add(GLSprite::create("注册-返回按钮.png", &RegBack), kBackAt);
}

void RegInputScene::addNicknameBox() {
    nicknameBox =
        add(inputBox("input.png", kNicknameSize, {.placeholder = "昵称:", .maxLength = kMaxNicknameLength}),
            kNicknameAt);
}

void RegInputScene::RegSubmit() {
    const std::string nickname = nicknameBox->text();
    if (nickname.empty()) return MsgDialog("请输入昵称");
    if (isForbidden(nickname)) return MsgDialog("昵称存在非法字符");
    DataRobot::shareDataRobot().regInit(GLUserData::load(SLOT_ACCOUNT), GLUserData::load(SLOT_PASSWORD),
                                        heroId, nickname, {this, &RegInputScene::RegFin});
}

void RegInputScene::RegFin(const Answer& answer) {
    if (!answer.ok()) return MsgDialog(answer.msg());
    DataRobot::shareDataRobot().game_in(GLUserData::load(SLOT_ACCOUNT), GLUserData::load(SLOT_PASSWORD),
                                        {this, &RegInputScene::loginFinish});
}

void RegInputScene::loginFinish(const Answer& answer) {
    if (!answer.ok()) return MsgDialog(answer.msg());
    gameData.createLoginData(answer.json());
    director().replaceScene(MainFrameScene::scene());
}

void RegInputScene::RegBack() {
    director().replaceScene(RegScene::scene());
}

void RegInputScene::MsgDialog(const std::string& text) {
    nicknameBox->removeFromParent();
    showSceneMessage(*this, "提示", text, {this, &RegInputScene::addNicknameBox});
}

}  // namespace vaskor
