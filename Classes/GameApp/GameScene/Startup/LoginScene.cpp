/*
 * Gets the player signed in, by the stored account, by typing or by registering. Every login goes
 * through `sendLogin` to `userLoginFinish`, which stores the accepted account and swaps the
 * windows for the server face of `LoginLayer`. A registration stores the new account first, then
 * either signs in at once or returns to the login window, as `startsAutomatically_` decides.
 * Windows and face are built from tagged children and removed by tag range, and `windowMode_`
 * tells which boxes a message must take away and bring back.
 */
#include "LoginScene.h"

#include "DataRobot.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "InputBox.h"
#include "SceneMessage.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Color kWindowDim{0, 0, 0, 191};
constexpr Size kBoxSize{451, 53};

constexpr Point kLoginPanelAt{343, 568};
constexpr float kLoginAccountY = 509;
constexpr float kLoginPasswordY = 429;
constexpr Point kOneKeyButtonAt{318.5, 357.5};
constexpr Point kLoginButtonAt{188, 287.5};
constexpr Point kRegisterButtonAt{449, 287.5};

constexpr Point kRegistrationPanelAt{322.5, 540.5};
constexpr float kRegistrationAccountY = 549.6f;
constexpr float kRegistrationPasswordY = 469.6f;
constexpr float kRegistrationRepeatY = 389.6f;
constexpr Point kOkButtonAt{164.5, 228.5};
constexpr Point kCancelButtonAt{474.5, 228.5};

constexpr Point kAccountSwitchAt{483.5, 923};

// The windows and the server face are torn down by ranges of these tags.
enum Tag : int {
    // The order matters. `kPanelTag` to `kLastContentTag` is what differs between the windows,
    // while the frame before it and the dimming after it outlast a change from login to
    // registration.
    kFrameTag = 10000,
    kPanelTag,
    kLeftButtonTag,
    kRightButtonTag,
    kAccountBoxTag,
    kPasswordBoxTag,
    kRepeatBoxTag,
    // The two can share 10006 because the one-key button exists only in the login window and the
    // repeat box only in the registration window.
    kOneKeyButtonTag = kRepeatBoxTag,
    kLastContentTag = 10009,
    kDimTag,
    kAccountSwitchTag = 20000,
    // The range from 20000 also takes in the server box and the enter button, which `LoginLayer`
    // tags 20001 and 20003. The server's name goes with its box.
    kLastFaceTag = 20009,
};

constexpr int kMaxAccountCharacters = 7;
constexpr std::size_t kMinPasswordBytes = 6;

const EditOptions kAccountField{.placeholder = "帐号:"};
const EditOptions kPasswordField{.placeholder = "密码:", .masked = true};
const EditOptions kReadablePasswordField{.placeholder = "密码:"};
const EditOptions kRepeatField{.placeholder = "重复密码:", .masked = true};

Ref<GLSprite> captioned(const ButtonArt& art, std::string caption, Handler handler) {
    auto button = GLSprite::create(art, std::move(handler));
    button->add(shadowLabel(std::move(caption), 34));
    return button;
}

bool isTooLong(const std::string& account) {
    // The account is too long if the cut ends before its last byte.
    return GLSys::utf8StringCut(account, kMaxAccountCharacters - 1) < account.size();
}

// Both ways of registering store what the server answered, not what was typed. The login window
// fills its boxes from the same two slots.
void storeNewAccount(const Answer& answer) {
    GLUserData::save(SLOT_ACCOUNT, answer["account"].text());
    GLUserData::save(SLOT_PASSWORD, answer["pwd"].text());
}

}  // namespace

Ref<Scene> LoginScene::scene() {
    auto scene = make<Scene>();
    scene->add(make<LoginScene>())->init();
    return scene;
}

void LoginScene::init() {
    addStartPicture();
    const std::string account = GLUserData::load(SLOT_ACCOUNT);
    const std::string password = GLUserData::load(SLOT_PASSWORD);
    // A stored account without its password, or the reverse, is not tried.
    if (account.empty() || password.empty()) return showLoginWin();
    sendLogin(account, password);
}

// The windows

void LoginScene::showLoginWin() {
    // From now on the player is at the controls: a one-key registration fills the boxes instead of
    // signing in by itself.
    startsAutomatically_ = false;
    GLRes::loadRes("res.start.rzp");
    windowMode_ = WindowMode::Login;
    // Clears whatever was up, be it the registration window, an earlier login window or the server
    // face, so this can be called from any of them.
    removeTagged(kFrameTag, kDimTag);
    removeTagged(kAccountSwitchTag, kLastFaceTag);

    add(make<ColorLayer>(kWindowDim), {.tag = kDimTag});
    add(picture("注册登录外框.png"), {.at = kScreenCentre, .tag = kFrameTag});
    add(picture("登录大框.png"), {.at = kLoginPanelAt, .tag = kPanelTag});
    addButton(GLSprite::create("一键注册按钮1.png", "一键注册按钮2.png", {this, &LoginScene::oneKeyReg}),
              kOneKeyButtonAt, kOneKeyButtonTag);
    addButton(GLSprite::create("登录按钮1.png", "登录按钮2.png", {this, &LoginScene::userLogin}),
              kLoginButtonAt, kLeftButtonTag);
    addButton(GLSprite::create("注册按钮1.png", "注册按钮2.png", {this, &LoginScene::showRegWin}),
              kRegisterButtonAt, kRightButtonTag);
    // The boxes start from the stored account, so anything typed but never accepted is gone when
    // the window is rebuilt.
    accountBox_ = addBox(kAccountBoxTag, kLoginAccountY, kAccountField, GLUserData::load(SLOT_ACCOUNT));
    passwordBox_ = addBox(kPasswordBoxTag, kLoginPasswordY, kPasswordField, GLUserData::load(SLOT_PASSWORD));
}

void LoginScene::showRegWin() {
    windowMode_ = WindowMode::Registration;
    // The frame and the dimming are not drawn again here, so the login window must have been up
    // before.
    removeTagged(kPanelTag, kLastContentTag);
    add(picture("注册大框.png"), {.at = kRegistrationPanelAt, .tag = kPanelTag});
    addRegistrationBoxes({}, {}, {});
    addButton(captioned(kGreenButton, "确 定", {this, &LoginScene::userReg}), kOkButtonAt, kLeftButtonTag);
    addButton(captioned(kRedButton, "取 消", {this, &LoginScene::showLoginWin}), kCancelButtonAt,
              kRightButtonTag);
}

void LoginScene::addRegistrationBoxes(const std::string& account, const std::string& password,
                                      const std::string& repeat) {
    accountBox_ = addBox(kAccountBoxTag, kRegistrationAccountY, kAccountField, account);
    passwordBox_ = addBox(kPasswordBoxTag, kRegistrationPasswordY, kPasswordField, password);
    repeatBox_ = addBox(kRepeatBoxTag, kRegistrationRepeatY, kRepeatField, repeat);
}

Ref<EditBox> LoginScene::addBox(int tag, float y, EditOptions options, const std::string& text) {
    return add(inputBox("输入条.png", kBoxSize, std::move(options), text),
               {.at = Point{kScreenCentre.x, y}, .tag = tag});
}

void LoginScene::addButton(Ref<GLSprite> button, Point at, int tag) {
    add(std::move(button), {.at = at, .tag = tag});
}

void LoginScene::removeTagged(int firstTag, int lastTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) removeChildByTag(tag);
}

void LoginScene::removeBoxes() {
    // In the login window the range has to stop at the password box, because the next tag, 10006,
    // is the one-key button there.
    removeTagged(kAccountBoxTag, windowMode_ == WindowMode::Registration ? kRepeatBoxTag : kPasswordBoxTag);
}

// Also serves a failure before any window was shown: `windowMode_` starts as `Login`, so OK then
// opens the login window.
void LoginScene::MsgDialog(const std::string& text) {
    removeBoxes();
    showSceneMessage(*this, "提示", text, {this, &LoginScene::removefuhuoclick});
}

void LoginScene::removefuhuoclick() {
    GameKit::playClickSound();
    if (windowMode_ == WindowMode::Login) return showLoginWin();
    // The registration panel and its buttons are still up, so only the boxes are made anew, with
    // the texts of those that were removed.
    addRegistrationBoxes(accountBox_->text(), passwordBox_->text(), repeatBox_->text());
}

// The login

void LoginScene::userLogin() {
    if (accountBox_->text().empty()) return MsgDialog("请输入帐号");
    if (passwordBox_->text().empty()) return MsgDialog("请输入密码");
    // The boxes leave the scene while the answer is awaited. Their texts can still be read below,
    // as the members keep them alive.
    removeBoxes();
    sendLogin(accountBox_->text(), passwordBox_->text());
}

void LoginScene::checkImei(const Answer& answer) {
    const std::string account = answer["user_name"].text();
    const std::string password = answer["user_pwd"].text();
    // A failed lookup and an answer that lacks either half are treated alike, as a device without
    // an account.
    if (!answer.ok() || account.empty() || password.empty()) return oneKeyReg();
    sendLogin(account, password);
}

// The account is only remembered here and reaches the storage once the server accepts it, so a
// mistyped login does not overwrite a good one.
void LoginScene::sendLogin(std::string account, std::string password) {
    account_ = std::move(account);
    password_ = std::move(password);
    DataRobot::shareDataRobot().user_login(account_, password_, {this, &LoginScene::userLoginFinish});
}

void LoginScene::userLoginFinish(const Answer& answer) {
    if (!answer.ok()) {
        removeBoxes();
        // OK builds the login window afresh, which also gives a failed automatic start its first
        // window.
        return showSceneMessage(*this, "", answer.msg(), {this, &LoginScene::showLoginWin});
    }
    // Must come before `showLoginFace`, which reads the servers and the notice kept here.
    keepLoginAnswer(answer);
    if (!account_.empty()) GLUserData::save(SLOT_ACCOUNT, account_);
    if (!password_.empty()) GLUserData::save(SLOT_PASSWORD, password_);
    showLoginFace();
}

void LoginScene::showLoginFace() {
    showNotice();
    removeTagged(kFrameTag, kDimTag);
    // No wait layer covers the login button, so a second answer may find the face built already.
    removeTagged(kAccountSwitchTag, kLastFaceTag);
    // Made before the server face, since opening the server list calls `setServerListOpen`, which
    // uses it.
    accountSwitch_ =
        add(GLSprite::create("登录账号1.png", "登录账号2.png", {this, &LoginScene::showLoginWin}),
            {.at = kAccountSwitchAt, .z = 1, .tag = kAccountSwitchTag});
    // If all servers are busy and none was saved, none is chosen, and the player has to pick one
    // from the list.
    addServerFace(WhenAllBusy::ChooseNone);
    gameData.playerData.name = "ok";
}

// The account switch stays in sight while the list is open but takes no touches, so the login
// window cannot open over the list.
void LoginScene::setServerListOpen(bool open) {
    LoginLayer::setServerListOpen(open);
    accountSwitch_->setTouch(!open);
}

// The registration

void LoginScene::userReg() {
    const std::string account = accountBox_->text();
    const std::string password = passwordBox_->text();
    if (account.empty()) return MsgDialog("请输入帐号");
    if (isTooLong(account)) return MsgDialog("帐号长度不能超过7个字");
    if (password.size() < kMinPasswordBytes) return MsgDialog("请输入6位以上密码");
    if (password != repeatBox_->text()) return MsgDialog("两次输入的密码不一致");
    DataRobot::shareDataRobot().user_reg(GLSys::getImei(), account, password,
                                         {this, &LoginScene::userRegFinish});
}

void LoginScene::userRegFinish(const Answer& answer) {
    if (!answer.ok()) return MsgDialog(answer.msg());
    storeNewAccount(answer);
    // The player is not signed in yet: the window comes back with the new account filled in, and
    // the login button has to be tapped.
    showLoginWin();
}

void LoginScene::oneKeyReg() {
    DataRobot::shareDataRobot().oneKeyReg(GLSys::getImei(), {this, &LoginScene::oneKeyRegFinish});
}

void LoginScene::oneKeyRegFinish(const Answer& answer) {
    if (!answer.ok()) return MsgDialog(answer.msg());
    storeNewAccount(answer);
    const std::string account = answer["account"].text();
    const std::string password = answer["pwd"].text();
    // In an automatic start there are no boxes yet, so this must return before they are used.
    if (startsAutomatically_) return sendLogin(account, password);

    // This is the player's one chance to read the password that the server has made up.
    accountBox_->setText(account);
    // The masked box gives way to a readable one under the same tag, so `removeBoxes` and the
    // window changes still find it.
    removeChildByTag(kPasswordBoxTag);
    passwordBox_ = addBox(kPasswordBoxTag, kLoginPasswordY, kReadablePasswordField, password);
}

}  // namespace vaskor
