/*
 * Shows the player's own invitation code and the number of friends invited, lists what the gift
 * for a friend's code contains, and lets the player enter such a code. GetIn lays the backdrop and
 * then calls one builder for each of these parts. MenuSeletor sends the code that was typed, and
 * requestFinish stores the task data that an accepted answer brings.
 */
#include "RiskInvitationView.h"

#include <fmt/core.h>

#include "Commands.h"
#include "DataRobot.h"
#include "GLSys.h"
#include "GameData.h"
#include "InputBox.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kPictureAt{320, 430};
constexpr Point kOwnCodeAt{322.5, 609};
constexpr Point kOfferAt{64, 485};
constexpr TextBox kOfferBox{{520, 100}, Align::Left, VerticalAlign::Centre};
constexpr Point kInvitedAt{590, 500};
constexpr Point kPromiseAt{64, 251};
constexpr Point kContentsHeadingAt{64, 211};
constexpr Point kFirstContentAt{180, 211};
constexpr float kContentPitch = 30;
constexpr Point kCodeBoxAt{429.5, 326};
constexpr Size kCodeBoxSize{274, 47};
constexpr Point kConfirmAt{489.5, 190};

constexpr int kPageZ = 4;
constexpr Color kRedInk{191, 0, 0};
constexpr Color kDarkInk{66, 0, 0};

// Anchored at the lower left, texts given the same x start on one line at the left, however long
// they are.
Placement fromCorner(Point at) {
    return {.at = at, .z = kPageZ, .anchor = kLowerLeft};
}

}  // namespace

bool RiskInvitationView::GetIn() {
    addTopPanel(20);
    loadSheet("res.bag");
    addBackdrop("活动-邀请有礼.jpg", kPageZ, kPictureAt);
    addOwnCode();
    addGiftContents();
    addCodeEntry();
    return true;
}

void RiskInvitationView::addOwnCode() {
    const PlayerData& player = gameData.playerData;
    add(label(player.invitation_code, 30, kGreen), kOwnCodeAt, kPageZ);
    add(label(gameData.sysData.invitation_text, 26, kOfferBox, kRedInk), fromCorner(kOfferAt));
    // Anchored at its right end, so a longer number grows to the left and the text still ends at x
    // 590.
    add(label(fmt::format("已邀请{}位好友", player.inv_count), 22, kDarkInk),
        {.at = kInvitedAt, .z = kPageZ + 1, .anchor = kMiddleRight});
}

void RiskInvitationView::addGiftContents() {
    add(label("输入好友的邀请码可以获得好友邀请大礼包！", 26, kRedInk), fromCorner(kPromiseAt));
    add(label("礼包内容:", 26, kDarkInk), fromCorner(kContentsHeadingAt));
    // The first line stands level with the heading, and each further one 30 lower: the third is at
    // y 151. Without entries the heading stands alone.
    Point at = kFirstContentAt;
    for (const JsonView line : JsonView(gameData.activityInvite)) {
        add(label(line["info"].text(), 24, kDarkInk), fromCorner(at));
        at.y -= kContentPitch;
    }
}

void RiskInvitationView::addCodeEntry() {
    // The box is kept because its text is read only when the confirm button is pressed.
    codeBox_ = add(inputBox("小黑框.png", kCodeBoxSize, {.placeholder = "请输入邀请码", .maxLength = 10}),
                   kCodeBoxAt, 10);
    addMenu(*this, kPageZ)
        ->add(captionButton(kGreenButton, "确定", {this, &RiskInvitationView::MenuSeletor}), kConfirmAt);
}

void RiskInvitationView::MenuSeletor() {
    const std::string code = codeBox_->text();
    // Without a code the player gets a message and no command is sent.
    if (code.empty()) return MessageBox::ConMsg("", "请填写邀请码");
    Json::Value command;
    command["cmd"] = CMD_INVITE_CODE;
    command["code"] = code;
    command["imei"] = GLSys::getImei();
    // The command is moved into the call, so it must be complete by now and not be read
    // afterwards.
    DataRobot::shareDataRobot().ws_common(std::move(command), {this, &RiskInvitationView::requestFinish});
}

void RiskInvitationView::requestFinish(const Answer& answer) {
    if (refusedTooLate(answer)) return;
    // A refusal shows the message of the answer and leaves the task list alone. Nothing here
    // clears the box, so the player can correct the code and confirm again.
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    gameData.editTaskList(answer["task_data"]);
    MessageBox::ConMsg("", "邀请码验证成功");
}

}  // namespace vaskor
