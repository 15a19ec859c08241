/*
 * Runs the world boss screen as a set of states that the server decides. `CheckBoss` asks, and
 * `CheckBossFin` draws the countdown, the live fight or the final ranking by the answer's `over`.
 * Each of them goes through `ShowBoss`, which replaces the picture and the panel, so the labels
 * and buttons kept as members belong to the latest panel only. The end of the countdown and a
 * check during the live fight ask again. The fight button, the automatic fight and a revive all
 * meet in `ToFight`, whose good answer hands over to the battle.
 */
#include "RiskPKBOSS.h"

#include <fmt/core.h>

#include "BattleScene.h"
#include "BossHitReplay.h"
#include "BossRankingBoard.h"
#include "CatalogueTables.h"
#include "DataRobot.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Payload.h"
#include "RechargeQuestion.h"
#include "Sheets.h"
#include "TimeText.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kBossAt{320, 420};
// Places, not offsets, and the last one is the resting place, so repeated shakes cannot make the
// picture drift. Six moves of 0.1 seconds end well before the next volley at 2.5.
constexpr Point kBossShake[] = {{315, 415}, {325, 425}, {320, 410}, {325, 425}, {315, 410}, kBossAt};
constexpr Point kPanelAt{0, 90};
constexpr Size kPanelSize{640, 710};
constexpr std::uint8_t kCountdownShade = 200;
constexpr std::uint8_t kRankingShade = 230;

// On the panel.
constexpr Point kCountdownCaptionAt{320, 450};
constexpr Point kCountdownAt{320, 350};
constexpr Point kInfoFrameAt{320, 125};
constexpr Point kHealthAt{320, 580};
constexpr Point kDamageAt{40, 95};
constexpr Point kAutoFightAt{109.5, 160};
constexpr Point kFightAt{318, 160};
constexpr Point kReviveAt{524, 160};

constexpr Point kCooldownInBox{82, 28};
constexpr Point kPriceOnButton{52, -20};
constexpr Color kAmber{255, 240, 0};

constexpr std::string_view kCountdownTimer = "countdown";
constexpr std::string_view kCooldownTimer = "cooldown";
constexpr std::string_view kReplayTimer = "replay";
constexpr float kReplaySeconds = 2.5f;
constexpr float kRecheckSeconds = 15;

constexpr int INGOT_USE_BOSS_REVIVE = 12;

// Returns a copy, and a default row while the table is empty, so callers need not check for one.
_MBoss bossRow() {
    const auto& rows = MBoss::shareMBoss().getArray();
    return rows.empty() ? _MBoss{} : *rows.front();
}

// Any stored text other than exactly "true" counts as off.
bool fightsAutomatically() {
    return GLUserData::load(SLOT_BOSS_AUTO_FIGHT) == "true";
}

}  // namespace

// The mark of a new boss is cleared even for a player whose level is too low. Such a player gets
// the hub back instead, hence the base class as the return type.
Ref<CHEView> RiskPKBOSS::create() {
    gameData.new_boss = false;
    if (gameData.playerData.level >= BOSS_OPEN_LEVEL) return makeScreen<RiskPKBOSS>(TAG_VIEW_DEFAULT);
    MessageBox::showMsg("提示-30级开启.png");
    return CHEView::create();
}

bool RiskPKBOSS::GetIn() {
    createInfo("挑战大佬title.png", backTo(VIEW_CONTEST), {}, VIEW_STYLE_PATTERN);
    loadSheet("res.activity");
    loadSheet("res.list");
    GLRes::loadRes("res.ad.rzp");
    // Made once and kept: `ShowBoss` only empties it, so it has to exist before the first answer
    // arrives.
    hitLayer = add(make<BossHitReplay>(kPanelSize), kPanelAt, 1);
    CheckBoss();
    return true;
}

void RiskPKBOSS::onExit() {
    CHEView::onExit();
    // The name is empty if no boss was ever drawn, and then there is no texture to drop.
    if (!bossPictureName.empty()) GLRes::unloadTexture(bossPictureName);
}

// The state

void RiskPKBOSS::CheckBoss() {
    DataRobot::shareDataRobot().CheckBoss(bossRow().id, {this, &RiskPKBOSS::CheckBossFin});
}

void RiskPKBOSS::CheckBossFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // A late answer would build the boss over a screen that has gone, with pictures that the next one
    // dropped.
    if (!answer.ok() || !running()) return;
    // Any other value leaves the screen as it is.
    switch (answer["over"].integer()) {
        case BOSS_STATE_COUNTDOWN: return showCountdown(answer);
        case BOSS_STATE_LIVE: return showLive(answer);
        case BOSS_STATE_RANKING:
            // Comes first because it makes the panel on which the board is laid.
            showShaded(answer["boss_data"], kRankingShade);
            return addBossRankingBoard(*panelNode, answer.json());
    }
}

void RiskPKBOSS::ShowBoss(JsonView boss) {
    // The table is filled first, since `bossRow` reads the new picture's name from it below.
    MBoss::shareMBoss().createData(boss);
    // The cooldown's tick writes to the label and buttons of the panel that is removed below, so
    // it has to stop first.
    unschedule(kCooldownTimer);
    if (bossPicture) bossPicture->removeFromParent();
    if (panelNode) panelNode->removeFromParent();
    hitLayer->removeAllChildren();

    bossPictureName = bossRow().filesign + ".jpg";
    bossPicture = add(picture(bossPictureName), kBossAt);
    panelNode = add(make<Node>(), kPanelAt);
}

// Serves the two states without a fight. It stops the replay and switches the automatic fight off,
// so the player has to choose it again for the next boss.
void RiskPKBOSS::showShaded(JsonView boss, std::uint8_t alpha) {
    unschedule(kReplayTimer);
    ShowBoss(boss);
    panelNode->add(make<ColorLayer>(Color{0, 0, 0, alpha}, kPanelSize));
    GLUserData::save(SLOT_BOSS_AUTO_FIGHT, "false");
}

void RiskPKBOSS::showCountdown(const Answer& answer) {
    showShaded(answer["boss_data"], kCountdownShade);
    panelNode->add(picture("距离开战时间.png"), kCountdownCaptionAt);
    countdownSecs = answer["open_sec"].integer();
    countdownLabel = panelNode->add(label(hoursText(countdownSecs), 60), kCountdownAt);
    schedule(kCountdownTimer, 1, &RiskPKBOSS::schfunc);
}

void RiskPKBOSS::schfunc() {
    // Counted down before it is drawn: from 2 seconds the ticks show 1 and then 0, and at 0 the
    // timer stops and the server is asked for the new state.
    countdownLabel->setText(hoursText(--countdownSecs));
    if (countdownSecs > 0) return;
    unschedule(kCountdownTimer);
    CheckBoss();
}

void RiskPKBOSS::showLive(const Answer& answer) {
    ShowBoss(answer["boss_data"]);
    ShowBossMenu(answer);
    // Only after `ShowBoss`, which empties the hit layer.
    hitLayer->setHits(answer["fight_list"]);
    schedule(kReplayTimer, kReplaySeconds, &RiskPKBOSS::ShowBlood);
    // A live answer asks for one more check, and the answer to that, if still live, for the next.
    // Each redraws the panel with the server's health and cooldown.
    after(kRecheckSeconds, &RiskPKBOSS::CheckBoss);
}

void RiskPKBOSS::ShowBlood() {
    std::vector<Action> shake;
    for (const Point to : kBossShake) shake.push_back(act::moveTo(0.1f, to));
    bossPicture->run(act::sequence(std::move(shake)));
    hitLayer->playVolley();
}

// The live panel

void RiskPKBOSS::ShowBossMenu(const Answer& answer) {
    const JsonView boss = answer["boss_data"];
    panelNode->add(picture("打大佬-信息框.png"), kInfoFrameAt);
    panelNode->add(picture("大佬血条底.png"), kHealthAt);
    // The bar clamps the share, and takes one that is no number (no health of no maximum) as 0.
    const double health = boss["hp"].decimal() / boss["max_hp"].decimal() * 100;
    // The share is in percent: 250 health of 1000 gives 25.
    panelNode->add(progressBar("大佬血条.png", static_cast<float>(health)), kHealthAt);
    const auto damage =
        fmt::format("累计伤害:{}({:.2f}%)", answer["fight_hp"].integer(), answer["fight_rate"].decimal());
    panelNode->add(shadowLabel(damage, 26, kWhite, kMiddleLeft), kDamageAt);
    addButtons();
    showAutoFight();

    // Lies on the same spot as the fight button; `showCooldown` lets only one of the two be seen.
    cooldownBox = panelNode->add(picture("时间底框.png"), kFightAt);
    cooldownLabel = cooldownBox->add(label("", 46, kAmber), kCooldownInBox);
    cooldownSecs = answer["fight_delay"].integer();
    // Called once without waiting for a tick, so the right buttons show from the start, also when
    // there is no delay and no timer.
    showCooldown();
    if (cooldownSecs > 0) schedule(kCooldownTimer, 1, &RiskPKBOSS::FightCountSch);
}

void RiskPKBOSS::addButtons() {
    const auto menu = addMenu(*panelNode);
    // Both pictures lie on one spot and share this handler; `showAutoFight` leaves one of them
    // visible.
    const Handler toggle{this, &RiskPKBOSS::AutoFightselect};
    autoFightOffButton = menu->add(button("自动战斗1.png", toggle), kAutoFightAt);
    autoFightOnButton = menu->add(button("自动战斗2.png", toggle), kAutoFightAt);
    fightButton = menu->add(button("战斗按钮1.png", "战斗按钮2.png", {this, &RiskPKBOSS::ToFight}), kFightAt);
    reviveButton =
        menu->add(button("复活按钮1.png", "复活按钮2.png", {this, &RiskPKBOSS::toReaFight}), kReviveAt);
    reviveButton->add(shadowLabel(std::to_string(gameData.sysData.boss_ingot), 30, kAmber, kLowerLeft),
                      kPriceOnButton);
}

// Time box and revive button appear together while the player waits, the fight button only when
// the count has reached 0.
void RiskPKBOSS::showCooldown() {
    const bool waiting = cooldownSecs > 0;
    cooldownLabel->setText(minutesText(cooldownSecs));
    cooldownBox->setVisible(waiting);
    reviveButton->setVisible(waiting);
    fightButton->setVisible(!waiting);
}

void RiskPKBOSS::FightCountSch() {
    --cooldownSecs;
    showCooldown();
    if (cooldownSecs > 0) return;
    // Stopped before the attack, so one cooldown starts at most one automatic fight. The setting
    // is read only now, so a change made during the wait still counts.
    unschedule(kCooldownTimer);
    if (fightsAutomatically()) ToFight();
}

void RiskPKBOSS::showAutoFight() {
    const bool on = fightsAutomatically();
    autoFightOnButton->setVisible(on);
    autoFightOffButton->setVisible(!on);
}

void RiskPKBOSS::AutoFightselect() {
    GameKit::playClickSound();
    // The saved slot is the only place that holds the choice, so it is written before the buttons
    // are redrawn from it.
    GLUserData::save(SLOT_BOSS_AUTO_FIGHT, fightsAutomatically() ? "false" : "true");
    showAutoFight();
}

// Attacking

void RiskPKBOSS::ToFight() {
    GameKit::playClickSound();
    if (!MainFrameScene::Checkwitchcraft(*this)) return;
    const auto& board = gameData.playerData.fightFormList;
    // Clears the marks in the player's own formation, not in a copy, before that formation goes
    // out with the request.
    for (const auto& place : board) place->isDead = false;
    DataRobot::shareDataRobot().getPVPFightList(
        {.boss_id = bossRow().id, .fight_type = FIGHT_TYPE_WORLD_BOSS}, board,
        {this, &RiskPKBOSS::ConfirmBattleFin});
}

void RiskPKBOSS::ConfirmBattleFin(const Answer& reply) {
    logLine(Payload::forLog(reply.json().raw()));
    // The automatic fight and a revive can both have asked; only the first answer starts a battle.
    if (!running()) return;
    const Answer answer = BattleScene::checkedFight(reply);
    // From here on the checked answer counts rather than the raw reply; a bad one shows its
    // message and leaves this screen in place.
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    // This battle has no title of its own, and must not show the one of an earlier fight.
    gameData.battleTitle.clear();
    BattleScene::takeOver(
        *this, answer,
        {.bossId = bossRow().id, .fightType = FIGHT_TYPE_WORLD_BOSS, .battleKind = BATTLE_KIND_WORLD_BOSS});
    viewLayer.removeChildByTag(VIEW_ACTIVITIES);
}

void RiskPKBOSS::toReaFight() {
    // Nothing is paid for an attack that could not start.
    if (!MainFrameScene::Checkwitchcraft(*this)) return;
    DataRobot::shareDataRobot().Useingotpvp(INGOT_USE_BOSS_REVIVE, {this, &RiskPKBOSS::toReaFightFin});
}

void RiskPKBOSS::toReaFightFin(const Answer& answer) {
    // A revive answered after the screen has gone starts no fight, which no screen could show.
    if (!running()) return;
    // A paid revive goes straight on to the attack, which runs the check again before it sends
    // anything. Only a lack of ingots leads to the recharge question.
    if (answer.ok()) return ToFight();
    if (answer.code() == REPLY_CODE_NO_INGOTS) askToRecharge();
}

}  // namespace vaskor
