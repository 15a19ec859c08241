/*
 * Draws the confirmation for opening one gate and sends the request to open it. bindData looks up
 * the gate by gameData.createGateId among the models that the gate list filled, and the add
 * methods draw from what it finds. Invitees are either all friends or those in
 * gameData.gateInviteList. The friend chooser replaces this screen and later makes a new one, so
 * that choice travels in gameData, not in members. startSel checks keys and invitees before asking
 * the server, and startSelfin leads on into the gate.
 */
#include "cheDimeCreateSure.h"

#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "GateParts.h"
#include "GateTables.h"
#include "IconSprite.h"
#include "MessageBox.h"
#include "RechargeQuestion.h"
#include "SearchView.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimeMWChoosePlayerView.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{317.5, 455.5};
constexpr Point kBossAt{153, 556.5};
constexpr Point kNameAt{152.5, 690};
constexpr Point kExpAt{188.5, 438.5};
constexpr Point kCoinsAt{188.5, 410.5};
constexpr Point kKeyCostAt{216.5, 382.5};
constexpr float kFigureScale = 0.7f;
constexpr Point kInviteesAt{437.5, 555};
constexpr Point kAddMarkAt{550, 655};
constexpr Point kSwitchAt{472.5, 383};
constexpr RewardRow kRewardRow{.firstAt = {119, 262}, .pitch = 100, .skipsEmpty = true};
constexpr Point kStartAt{494.5, 161.5};

// The first row of the invitee panel.
constexpr Point kInviteeIconAt{51, 242};
constexpr Point kInviteeNameAt{100, 232};
constexpr float kInviteePitch = 52;

// Its disabled look means "on".
constexpr ButtonArt kAllFriendsSwitch{"对所有好友开放1.png", "对所有好友开放2.png", "对所有好友开放2.png"};

}  // namespace

Ref<cheDimeCreateSure> cheDimeCreateSure::create() {
    return makeScreen<cheDimeCreateSure>(VIEW_GATE_CREATE_SURE);
}

bool cheDimeCreateSure::GetIn() {
    createInfo("开战确认title.png", backTo(VIEW_GATE_CREATE));
    loadSheet("res.fight");
    bindData();
    if (!gate_) return true;  // only the way back is left

    addGate();
    addInvitation();
    addRewards();
    add(GLSprite::create(kGateFightButton, {this, &cheDimeCreateSure::startSel}), kStartAt);
    return true;
}

// Leaves gate_ null when no model has the id. GetIn tests for that before it calls the add
// methods, which use gate_ unchecked.
void cheDimeCreateSure::bindData() {
    for (const auto& gate : DimenGateCreate::shareDimenGateCreate().modelList) {
        if (gate->gate_id == gameData.createGateId) gate_ = gate;
    }
}

void cheDimeCreateSure::addGate() {
    add(picture("开战确认内容.png"), kPanelAt);
    addGateBossCard(*this, *gate_, kBossAt);
    add(shadowLabel(gate_->gate_name, 28), kNameAt);
    addGateFigure(*this, gate_->exp, kExpAt, kFigureScale);
    addGateFigure(*this, gate_->coin, kCoinsAt, kFigureScale);
    addGateFigure(*this, gate_->need_key, kKeyCostAt, kFigureScale);
}

void cheDimeCreateSure::addInvitation() {
    add(GLSprite::create("参战玩家框.png", {this, &cheDimeCreateSure::setPlayer}), kInviteesAt);
    allFriendsSwitch_ =
        add(GLSprite::create(kAllFriendsSwitch, {this, &cheDimeCreateSure::setAllPlayer}), kSwitchAt);
    // The rows hang on a transparent copy of the button's picture, laid exactly over it. They are
    // thus placed in the picture's own coordinates, and setAllPlayer can remove them all at once
    // without touching the button.
    inviteePanel_ = add(picture("参战玩家框.png"), kInviteesAt);
    inviteePanel_->setOpacity(0);
    add(picture("添加图标.png"), kAddMarkAt);
    // Needs the switch made above, since it sets its look at once.
    setForAll(!gameData.gateInviteesChosen);
    addInviteeRows();
}

// Each row lies 52 below the one before: the icons are at y 242, 190, 138, 86 and 34, so the five
// invitees that the chooser allows still fit above the panel's lower edge.
void cheDimeCreateSure::addInviteeRows() {
    Point drop;
    for (const auto& invitee : gameData.gateInviteList) {
        const auto frame = inviteePanel_->add(picture("list_icon_frame_1.png"),
                                              {.at = kInviteeIconAt - drop, .scale = 0.5f});
        frame->add(IconSprite::create(invitee->filesign, invitee->five_e), frame->centre());
        inviteePanel_->add(outlinedLabel(invitee->player_nickname, 25),
                           {.at = kInviteeNameAt - drop, .anchor = kLowerLeft});
        drop.y += kInviteePitch;
    }
}

void cheDimeCreateSure::addRewards() {
    std::vector<CountedReward> rewards;
    for (const auto& row : gate_->reward) rewards.push_back({row->asReward(), row->num});
    addGateRewards(*this, rewards, kRewardRow);
}

void cheDimeCreateSure::setPlayer() {
    GameKit::playClickSound();
    replaceWith(cheDimeMWChoosePlayerView::create());
}

// Turning the switch on drops the named invitees, records and rows alike. After on and off again
// the list is therefore empty, and startSel asks for a choice.
void cheDimeCreateSure::setAllPlayer() {
    setForAll(!forAll_);
    if (!forAll_) return;
    gameData.gateInviteList.clear();
    inviteePanel_->removeAllChildren();
}

// The flag and the switch's look must change together, so both callers go through here. The value
// is inverted because the disabled look stands for "on".
void cheDimeCreateSure::setForAll(bool forAll) {
    forAll_ = forAll;
    allFriendsSwitch_->setEnable(!forAll);
}

void cheDimeCreateSure::startSel() {
    std::vector<int> invitees;
    for (const auto& invitee : gameData.gateInviteList) invitees.push_back(invitee->player_id);
    // Tested before the invitees, so a player short of keys is told that first. Holding exactly
    // need_key is enough: with a cost of 3, 3 keys pass and 2 do not.
    if (gameData.playerData.ddr_key < gate_->need_key) return MessageBox::ConMsg("提示", "次元之匙不足!");
    if (!forAll_ && invitees.empty())
        return MessageBox::ConMsg("提示", "请先选择好友或选择对所有好友开放关卡");
    DataRobot::shareDataRobot().CreateNewDimenGate(gameData.createGateId, forAll_, idList(invitees),
                                                   {this, &cheDimeCreateSure::startSelfin});
}

void cheDimeCreateSure::startSelfin(const Answer& answer) {
    if (answer.ok()) {
        // The gate to enter is named by the answer, not by createGateId, which only picked the
        // model.
        replaceWith(SearchView::createInGate(answer["gate_id"].integer()));
    } else if (answer.code() == REPLY_CODE_NO_INGOTS) {
        askToRecharge();
    } else {
        showRefusal(answer);
    }
}

}  // namespace vaskor
