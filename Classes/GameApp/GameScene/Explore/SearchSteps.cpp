// The exploration's step: its request, the walk while the answer is awaited, and its end.
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "CardSprite.h"
#include "DataRobot.h"
#include "EntryChecks.h"
#include "ExplorePanel.h"
#include "ExploreRoad.h"
#include "GLPngFont.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GateChat.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "ReturnPaths.h"
#include "SearchView.h"
#include "TalkBubbles.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr const char* kWalkTimer = "walk";
constexpr float kWalkTickSeconds = 0.45f;
constexpr int kTicksPerStride = 2;
// 20 ticks of 0.45 seconds give the server 9 seconds before the step is given up.
constexpr int kMostWalkTicks = 20;
constexpr float kEventDelay = 1;
constexpr float kAutoStepDelay = 0.8f;

constexpr Point kExclamationAt{195, 620};
constexpr float kGainGap = 10;
constexpr float kExpNoticeDelay = 0.1f;
constexpr float kCoinNoticeDelay = 1.5f;

// Adds in long long and clamps to the range of int, so a large amount cannot overflow. Zero is not
// a floor here; mayStep checks the stamina beforehand.
void addStamina(long long amount) {
    using Limits = std::numeric_limits<int>;
    int& stamina = gameData.playerData.phy_strength;
    stamina = static_cast<int>(std::clamp<long long>(stamina + amount, Limits::min(), Limits::max()));
    MainFrameScene::updatePlayerData();
}

// "+12", or "+12+30" with a bonus.
std::string gainText(JsonView ofStep, JsonView bonus) {
    return "+" + ofStep.text() + (bonus.integer() > 0 ? fmt::format("+{}", bonus.integer()) : "");
}

Ref<Node> gainNotice(const char* pictureName, const std::string& text) {
    auto notice = make<Node>();
    const auto sign = notice->add(picture(pictureName), {.anchor = kLowerLeft});
    const auto digits =
        notice->add(GLPngFont::createSprite(text, "等级大字符"),
                    {.at = Point{sign->width() + kGainGap, sign->height() / 2}, .anchor = kMiddleLeft});
    // A plain node has no size of its own, so it gets that of sign, gap and digits together; the
    // centred anchor needs it.
    notice->setSize({sign->width() + kGainGap + digits->width(), sign->height()});
    notice->setAnchor(kCentred);
    return notice;
}

}  // namespace

JsonView SearchView::event() {
    return gameData.exploreEventJson;
}

// Phase changes go through here so that the panel's display follows them.
void SearchView::setPhase(Phase phase) {
    phase_ = phase;
    panel_->showExploring(stepBusy());
}

// Refused does not count as busy although the walk may still be finishing its stride. A new step
// may start then, and beginrun stops the old walk first.
bool SearchView::stepBusy() const {
    return phase_ == Phase::Asking || phase_ == Phase::Answered || phase_ == Phase::Event;
}

bool SearchView::mayStep() {
    if (!mayEnter(*this, VIEW_EXPLORE, gateMode)) return false;
    if (gameData.playerData.phy_strength >= DupUsePhy()) return true;
    // Noted before nonephy takes over, to record which screen ran short.
    preViewIDForMoney = VIEW_EXPLORE;
    MainFrameScene::nonephy();
    return false;
}

void SearchView::chargeStep() {
    addStamina(-static_cast<long long>(stepPhy));
    // Kept for refundStep to compare. With 50 stamina and a cost of 5 it holds 45; a refund
    // restores 50 if the value is still 45, but leaves a polled 47 alone.
    staminaAfterCharge_ = gameData.playerData.phy_strength;
}

void SearchView::refundStep() {
    // Any other value is the server's own, which a regeneration poll has brought in the meantime.
    if (gameData.playerData.phy_strength == staminaAfterCharge_) addStamina(stepPhy);
}

void SearchView::beginrun() {
    if (phase_ == Phase::Loading || stepBusy()) return;
    const bool going = mayStep();
    setUpMenuEnabled(!going);
    if (!going) {
        // Also saves the switch as off, so the screen does not resume automatic steps on the next
        // visit.
        if (autoExplore) setAutoExplore(false);
        return;
    }

    // Drops calls left over from the last step, such as a reveal's closing timer or an automatic
    // start, which would otherwise act on this one.
    pending_->stopActions();
    unschedule(kWalkTimer);
    walkTicks = 0;
    qteCoin = 0;
    setPhase(Phase::Asking);
    // Charged before the answer is known. LoadFin refunds it on a refusal and giveUpStep when no
    // answer comes.
    chargeStep();

    // The number is captured by value, so each answer can be matched to the step that asked for
    // it.
    const Reply reply{this,
                      [this, number = ++stepNumber_](const Answer& answer) { LoadFin(number, answer); }};
    if (gateMode) {
        DataRobot::shareDataRobot().SearchDimenNext(gameData.exploreGateId, reply);
    } else {
        DataRobot::shareDataRobot().SearchNext(gameData.dup_id, gameData.step, reply);
    }
    schedule(kWalkTimer, kWalkTickSeconds, &SearchView::Runing);
}

void SearchView::LoadFin(int stepNumber, const Answer& answer) {
    const bool latest = running() && stepNumber == stepNumber_;
    // event() reads this, so only the latest step may write it; an older answer would swap the
    // event being staged.
    if (latest) gameData.exploreEventJson = answer.json().raw();
    if (latest && !answer.ok()) tellOfRefusal(answer);

    // Giving up leaves stepNumber_ as it is, so the number alone cannot tell a late answer. The
    // phase has to be checked as well.
    if (!latest || phase_ != Phase::Asking) {
        // The step was given up, and its stamina has been refunded.
        if (answer.ok()) storeLateAnswer(stepNumber, answer);
    } else if (answer.ok()) {
        setPhase(Phase::Answered);
        storeProgress(stepNumber, answer);
    } else {
        // The walk timer runs on to the end of the stride, where endWalk sees that there is no
        // event to stage.
        setPhase(Phase::Refused);
        refundStep();
        Guide::actionFailed();
    }
}

void SearchView::storeProgress(int stepNumber, const Answer& answer) {
    newestStoredStep_ = stepNumber;
    gameData.editTaskList(answer["task_data"]);
    // Once the screen has gone, the task list is still updated but the step and the panel are left
    // alone.
    if (!running()) return;
    gameData.step = answer["step"].integer();
    if (chat_) chat_->requestIfEmpty();
    panel_->advanceProgress(answer["finish_rate"].integer());
}

// The server has carried the step out, so what it gave and cost counts, though no event is staged.
void SearchView::storeLateAnswer(int stepNumber, const Answer& answer) {
    storeFindsOf(answer.json());
    // Answers can arrive out of order. If step 3 is stored and step 2 then answers, its finds are
    // kept but progress and stamina do not go back.
    if (stepNumber < newestStoredStep_) return;
    storeProgress(stepNumber, answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // That stamina knows nothing yet of the step that is under way.
    if (phase_ == Phase::Asking && answer["player_data"].has("phy_strength")) chargeStep();
}

void SearchView::tellOfRefusal(const Answer& answer) {
    setAutoExplore(false);
    // The transport gives an answer that cannot be read as one that never came.
    ShowMsg(answer.connectionLost() ? "无法读取网络" : answer.msg());
}

// One tick of the walk. It goes on while the answer is awaited, then stops on an even tick: an
// answer after tick 3 ends it at tick 4, 1.8 seconds in.
void SearchView::Runing() {
    heroCard->Jump();
    road_->advance();
    ++walkTicks;
    if (phase_ == Phase::Asking) {
        if (walkTicks == kMostWalkTicks) giveUpStep();
    } else if (walkTicks % kTicksPerStride == 0) {
        endWalk();
    }
}

void SearchView::endWalk() {
    unschedule(kWalkTimer);
    pending_->add(picture("感叹号.png"), {.at = kExclamationAt, .scale = 0.7f, .visible = false})
        ->run(act::sequence({act::delay(0.7f), act::show(), act::delay(1), act::remove()}));
    if (phase_ != Phase::Answered) return Cansearch();
    setPhase(Phase::Event);
    // The exclamation mark shows from 0.7 to 1.7 seconds, so the event opens while it is still
    // visible.
    pending_->after(kEventDelay, [this] { ShowSch(); });
}

void SearchView::giveUpStep() {
    unschedule(kWalkTimer);
    Cansearch();
    refundStep();
    ShowMsg("网络读取失败!");
}

void SearchView::CheckisUpgrade() {
    // Several delayed calls may try to end one step; outside the event phase they do nothing, so
    // the gains are not announced twice.
    if (phase_ != Phase::Event) return;
    MainFrameScene::updatePlayerData(event()["player_data"], true);
    StepOver();
}

// For player data that comes from elsewhere than the step's own answer. It does not check the
// phase, so the caller must call it once.
void SearchView::CheckisUpgrade(JsonView playerData) {
    MainFrameScene::updatePlayerData(playerData, true);
    pending_->after(1, [this] { StepOver(); });
}

void SearchView::closeStepAfter(float seconds) {
    pending_->after(seconds, [this] { CheckisUpgrade(); });
}

void SearchView::StepOver() {
    // A late answer, such as the dodge game's, may end the step after the screen has gone; the next screen
    // has dropped the pictures of these notices.
    if (!running()) return;
    const JsonView reward = event()["reward"];
    std::string coins = gainText(reward["step_gold"], reward["gold"]);
    // The format prints the sign itself: a qteCoin of -20 after "+12+30" gives "+12+30-20".
    if (qteCoin != 0) coins += fmt::format("{:+}", qteCoin);
    MessageBox::RollMsg(*this, gainNotice("大EXP.png", gainText(reward["step_exp"], reward["exp"])),
                        kExpNoticeDelay);
    MessageBox::RollMsg(*this, gainNotice("大铜钱.png", coins), kCoinNoticeDelay);
    panel_->advanceProgress(event()["finish_rate"].integer());
    panel_->settleGauge();
    // Has to come before the automatic step falls due, as beginrun turns back while the step
    // counts as busy.
    Cansearch();
    goOnIfAutomatic();
}

void SearchView::AutoSearchSelect() {
    if (stageState != STAGE_CLEARED) return ShowBossTalk(*this, "通关后才可以使用自动探险啊!");
    setAutoExplore(!autoExplore);
    // If a step is under way this call does nothing, and StepOver carries on from there.
    if (autoExplore) beginrun();
}

void SearchView::setAutoExplore(bool on) {
    showAutoExplore(on);
    GLUserData::save(SLOT_AUTO_EXPLORE, on ? "true" : "false");
}

// Changes the display and the flag without saving, so enterStage can restore the saved switch
// through it.
void SearchView::showAutoExplore(bool on) {
    autoExplore = on;
    autoOnButton->setVisible(on);
    autoOffButton->setVisible(!on);
}

void SearchView::goOnIfAutomatic() {
    if (autoExplore) pending_->after(kAutoStepDelay, [this] { beginrun(); });
}

}  // namespace vaskor
