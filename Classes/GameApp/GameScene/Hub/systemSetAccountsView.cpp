/*
 * Takes an account name and a password typed twice, sends them through DataRobot, and stores them
 * on this device once the answer is ok. submitInfo checks the boxes and sends the request, and
 * submitInfoFinish receives the answer. Both report through showMessage, which moves the boxes
 * away and leaves it to the message's callback, resetInput, to bring them back.
 */
#include "systemSetAccountsView.h"

#include "DataRobot.h"
#include "GLUserData.h"
#include "InputBox.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{323, 434.5};
constexpr Point kAccountLabelAt{385, 610};
constexpr Size kBoxSize{283, 45};
constexpr Point kAccountBoxAt{432, 530};
constexpr Point kPasswordBoxAt{432, 450};
constexpr Point kRepeatBoxAt{432, 370};
constexpr Point kOffScreen{-1000, -1000};
constexpr Point kBindButtonAt{320, 267.5};
constexpr float kBindCaptionShift = 20;

}  // namespace

Ref<systemSetAccountsView> systemSetAccountsView::create() {
    return makeScreen<systemSetAccountsView>(VIEW_BIND_ACCOUNT);
}

bool systemSetAccountsView::GetIn() {
    createInfo("绑定账号title.png", backTo(VIEW_SYSTEM));
    loadSheet("res.system");
    add(picture("绑定账号框.png"), kPanelAt);
    accountLabel_ = add(shadowLabel(GLUserData::load(SLOT_ACCOUNT), 40), kAccountLabelAt);
    addInputBoxes();
    addBindButton();
    return true;
}

void systemSetAccountsView::addInputBoxes() {
    loadSheet("res.start");
    accountBox_ = add(inputBox("输入条.png", kBoxSize, {.placeholder = "帐号:"}));
    passwordBox_ = add(inputBox("输入条.png", kBoxSize, {.placeholder = "新密码:", .masked = true}));
    repeatBox_ = add(inputBox("输入条.png", kBoxSize, {.placeholder = "重复新密码:", .masked = true}));
    // The boxes were made without a place; this gives them their first one, so their positions are
    // set in resetInput alone.
    resetInput();
}

void systemSetAccountsView::addBindButton() {
    const auto bind = add(GLSprite::create(kGreenButton.normal, kGreenButton.normal,
                                           {this, &systemSetAccountsView::submitInfo}),
                          kBindButtonAt);
    const auto caption = shadowLabel("重新绑定", 34);
    // Centres the caption across the button and then moves it 20 to the left: on a button 200
    // wide, a caption 140 wide starts at (200 - 140) / 2 - 20 = 10.
    bind->add(caption, Point{(bind->width() - caption->width()) / 2 - kBindCaptionShift, 0});
}

void systemSetAccountsView::submitInfo() {
    const std::string account = accountBox_->text();
    const std::string password = passwordBox_->text();
    if (account.empty()) return showMessage("请输入帐号");
    if (password.empty()) return showMessage("请输入密码");
    // The checks for empty boxes come first, so the password is filled in here: "abc" against an
    // empty repeat is reported as a mismatch.
    if (password != repeatBox_->text()) return showMessage("两次输入的密码不一致");

    // What was sent is what is stored, whatever the boxes hold when the answer comes.
    const auto finish = [this, account, password](const Answer& answer) {
        submitInfoFinish(answer, account, password);
    };
    DataRobot::shareDataRobot().ReRegUser(account, password, repeatBox_->text(), {this, finish});
}

void systemSetAccountsView::submitInfoFinish(const Answer& answer, const std::string& account,
                                             const std::string& password) {
    if (!answer.ok()) return showMessage(answer.msg());
    showMessage("绑定成功");
    GLUserData::save(SLOT_ACCOUNT, account);
    GLUserData::save(SLOT_PASSWORD, password);
    accountLabel_->SetText(account);
    // Reached on success only; a refusal returned above and left the typed text in place for
    // another try.
    for (const auto& box : {accountBox_, passwordBox_, repeatBox_}) box->setText("");
}

void systemSetAccountsView::showMessage(const std::string& text) {
    removeInput();
    MessageBox::ConMsg("", text, {this, &systemSetAccountsView::resetInput});
}

void systemSetAccountsView::removeInput() {
    // Only the position changes, so what was typed is still there when resetInput moves the boxes
    // back.
    for (const auto& box : {accountBox_, passwordBox_, repeatBox_}) box->setPosition(kOffScreen);
}

void systemSetAccountsView::resetInput() {
    accountBox_->setPosition(kAccountBoxAt);
    passwordBox_->setPosition(kPasswordBoxAt);
    repeatBox_->setPosition(kRepeatBoxAt);
}

}  // namespace vaskor
