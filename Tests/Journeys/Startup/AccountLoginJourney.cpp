// The login with a name and a password, as a build without the platform would start it.
#include "Answer.h"
#include "GLUserData.h"
#include "Journey.h"
#include "LoginScene.h"
#include "SignIn.h"

namespace vaskor {
namespace {

// Drives the login form against the sandbox server, from a stored name and password or from typed
// ones. The tests pass through openWithStored, which fills the two slots and then puts up a fresh
// LoginScene. From there they press buttons and compare the shown texts, the slots and the counts
// of requests the server received.
class AccountLoginJourney : public Journey {
protected:
    void openWithStored(const std::string& account, const std::string& password) {
        launchToLoginFace();
        GLUserData::save(SLOT_ACCOUNT, account);
        GLUserData::save(SLOT_PASSWORD, password);
        // The scene is replaced after both saves, so that it starts from this pair.
        director().replaceScene(LoginScene::scene());
        step();
    }

    /// Types on at the end of the box of that number, from the top.
    void append(std::size_t box, const std::string& text) {
        press(Target("输入条").nth(box));
        type(text);
    }

    void expectComplaint(const char* button, const char* message) {
        press(button);
        // The message has to be there at once and hide the input boxes; closing it gives the form
        // back for the next press.
        expect(message, 0);
        EXPECT_FALSE(shows("输入条"));
        press("确定");
    }
};

TEST_F(AccountLoginJourney, RegistersSignsInAndThenSignsInByItself) {
    openWithStored("someone", "");
    snap("account-login");
    expectComplaint("登录按钮", "请输入密码");

    press(Target("注册按钮1.png").exactly());
    snap("account-registration");
    append(0, "一二三四五六七八");
    expectComplaint("确 定", "帐号长度不能超过7个字");
    // Leaving the form drops its text: the eight characters are gone, so the next complaint is
    // about a missing name, not its length.
    press("取 消");
    press(Target("注册按钮1.png").exactly());
    append(1, "12345");
    expectComplaint("确 定", "请输入帐号");
    append(0, "一二三四五六七");
    expectComplaint("确 定", "请输入6位以上密码");
    // A complaint keeps the text, so 12345 and 6 make the six characters asked for, while the
    // repeated password is still empty and differs.
    append(1, "6");
    expectComplaint("确 定", "两次输入的密码不一致");
    append(2, "123456");
    EXPECT_EQ(sent("game_reg.php") + sent("game_login.php"), 0u);
    press("确 定");

    press("登录按钮");
    expect("沙盒一区");
    snap("account-face");
    press("服务器选择小框");
    press("登录账号");
    press("关闭");
    press("登录账号");
    EXPECT_FALSE(shows("进入游戏按钮"));

    server().account("一二三四五六七");
    openWithStored("一二三四五六七", "123456");
    driver::enterHub(*this);
    EXPECT_EQ(lastRequest("game_in.php")["account"], "一二三四五六七");
}

TEST_F(AccountLoginJourney, AfterARefusedLoginOneKeyShowsANewAccountInTheClear) {
    openWithStored("nobody", "wrong password");
    expect("帐号或密码错误");
    press("确定");
    expect("nobody");
    EXPECT_FALSE(shows("wrong password"));

    press("一键注册按钮");
    EXPECT_NE(GLUserData::load(SLOT_ACCOUNT), "nobody");
    expect(GLUserData::load(SLOT_ACCOUNT));
    const std::string password = GLUserData::load(SLOT_PASSWORD);
    expect(password);
    // The one login is the refused one; registering by one key sends none itself.
    EXPECT_EQ(sent("game_login.php"), 1u);

    // Nothing covers the login button while the login is asked for, so it can be tapped again.
    server().holdAnswer("game_login.php", 2);
    press("登录按钮");
    press("登录按钮");
    server().releaseAnswers();
    expect("进入游戏按钮");
    // Gives the second answer time to arrive as well; the face must still have one of each button.
    wait(1);
    EXPECT_EQ(count("进入游戏按钮"), 1u);
    EXPECT_EQ(count("登录账号"), 1u);
    EXPECT_FALSE(logged(password));
    EXPECT_FALSE(logged("wrong password"));
    press("进入游戏按钮");
    expect("开场1.jpg");
}

TEST_F(AccountLoginJourney, ADeviceWithoutAnAccountGetsOneAndSignsIn) {
    server().holdAnswer("game_login.php");
    openWithStored("nobody", "wrong password");
    // The stored pair's login is still held here, so its refusal cannot come in between.
    std::static_pointer_cast<LoginScene>(director().runningScene()->children().front())->checkImei(Answer());
    expect("进入游戏按钮");
    EXPECT_EQ(sent("game_onekeyreg.php"), 1u);
}

}  // namespace
}  // namespace vaskor
