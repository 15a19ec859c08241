#include "BattleScene.h"

#include <cmath>

#include "BattleBoard.h"
#include "BattleEffects.h"
#include "BattleResult.h"
#include "BattleTopBar.h"
#include "DataRobot.h"
#include "EffectClass.h"
#include "EndBanner.h"
#include "GameData.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Payload.h"
#include "Replay.h"
#include "ReviveOffer.h"
#include "Sheets.h"
#include "SpeedControl.h"
#include "TouchPriorities.h"
#include "WaveEntry.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kNextButtonFrom{320, -280};
constexpr Point kNextButtonAt{320, 630};
constexpr Point kNextButtonAway{320, 1080};
constexpr int kNextButtonZ = 10;
constexpr int kNextButtonBlinks = 999999;
/// The steps that take no time to speak of.
constexpr float kInstant = 0.01f;
/// A finger that strays further than this along either axis drags.
constexpr float kTapTolerance = 10;
/// Stands for the ally's player and hero in the requests of a battle without one.
constexpr int kNoAlly = -1;
/// What a fight answer that cannot be played is taken for.
constexpr const char* kUnplayableFight = "网络读取失败!";

// In time units.
constexpr float kFirstWalkUnits = 6;
constexpr float kLaterWalkUnits = 4;
constexpr float kEnemiesToReplayUnits = 3;
constexpr float kEndToFormationFadeUnits = 4;
/// The forward button fades in, unseen, for this long, and then waits as long again before it shows.
constexpr float kNextButtonPauseUnits = 2;
constexpr float kEndToAutoAdvanceUnits = 2.5f;
constexpr float kEndToResultUnits = 1.5f;

/// The result is always shown at the slowest speed.
constexpr float kResultTimeUnit = 0.3f;
constexpr float kMayQuitSeconds = 2;
constexpr float kAutoQuitSeconds = 8;

constexpr const char* kSheetsToRelease[] = {
    "res.team",  "res.system",  "res.start",  "res.shop", "res.scene", "res.reg", "res.friend",
    "res.fight", "res.explore", "res.effect", "res.data", "res.card",  "res.bag", "res.ad"};

/// Whether the server has said no, which no repeat can change: a lost connection or a spoilt answer is not
/// a refusal. The tutorial cannot go on without the battle, so there every failure is asked for again.
bool refusalStands(const Answer& reply) {
    return !reply.ok() && !reply.connectionLost() && !Guide::active();
}

}  // namespace

struct BattleScene::Parts {
    explicit Parts(BattleScene& scene)
        : speed(scene),
          topBar(scene),
          board(scene, scene.seleFan),
          entry(scene, board),
          replay(scene, board, topBar),
          revive(scene, board, [&scene] { return scene.mayRearrange(); }) {}

    SpeedControl speed;
    BattleTopBar topBar;
    BattleBoard board;
    WaveEntry entry;
    Replay replay;
    ReviveOffer revive;
};

BattleScene::BattleScene() : waveArea(AREA_FIRST_WAVE) {}

BattleScene::~BattleScene() = default;

Ref<BattleScene> BattleScene::takeOver(Node& caller, const Answer& fight, const BattleValues& values,
                                       Ref<FightingFriend> ally) {
    MainFrameScene::updatePlayerData(fight["player_data"], true);
    auto battle = create();
    battle->setdup(values);
    battle->SetActJson(fight.json());
    battle->SetSeleFan(std::move(ally));
    viewLayer.add(battle);
    caller.removeFromParent();
    return battle;
}

Answer BattleScene::checkedFight(const Answer& fight) {
    if (!fight.ok() || FightScript::read(fight.json()).won) return fight;
    Json::Value failure;
    failure["state"] = false;
    failure["msg"] = kUnplayableFight;
    return Answer(std::move(failure));
}

Ref<BattleScene> BattleScene::create() {
    return makeScreen<BattleScene>(VIEW_BATTLE);
}

bool BattleScene::GetIn() {
    setUpMenuEnabled(false);
    return true;
}

float BattleScene::getDur1() {
    return CardSprite::getDur1();
}

void BattleScene::SetActJson(JsonView fight) {
    script_ = FightScript::read(fight);
    BattleEffects(*this).PreLoadEffectres(fight["fight_ani"]);
}

void BattleScene::onEnter() {
    setbelowMenuVisible(false);
    setbelowMenuEnabled(false);
    setUpMenuEnabled(false);
    preViewForBattle.set(ref());
    loadSheet("res.fight");

    GlobalView::onEnter();
    listenForTouches(TOUCH_PRIORITY_BUTTON, Swallow::Yes);
    parts_ = std::make_unique<Parts>(*this);
    beginWave(kFirstWalkUnits);
    parts_->board.addSlotFrames();
}

void BattleScene::onExit() {
    GlobalView::onExit();
    removeAllChildren();
    releaseSheets(kSheetsToRelease);
    stopListeningForTouches();
    textures().removeUnused();
    preViewForBattle.reset();
    EffectClass::unloadAllPlist();
    setUpMenuEnabled(true);
}

// A wave

void BattleScene::beginWave(float walkUnits) {
    parts_->board.SetForm();
    walkIn();
    after(walkUnits * getDur1(), &BattleScene::HeroMoveDone);
}

void BattleScene::walkIn() {
    if (const std::string title = WaveEntry::titleOf(waveArea, script_); !title.empty()) {
        parts_->topBar.setTitle(title);
    }
    parts_->entry.BeginMove();
}

void BattleScene::HeroMoveDone() {
    parts_->entry.HeroMoveDone(waveArea, script_);
    parts_->board.ShowEnemy(script_.enemies);
    after(kEnemiesToReplayUnits * getDur1(), &BattleScene::startReplay);
    nextRequestAllowed = true;
}

void BattleScene::startReplay() {
    parts_->replay.start(script_, [this] { endWave(); });
}

void BattleScene::endWave() {
    after(kEndToFormationFadeUnits * getDur1(), [this] { parts_->entry.StopAllTroops(); });
    if (script_.won.value_or(false) && !script_.lastWave) {
        pauseBetweenWaves();
    } else {
        ShowFightEnd();
    }
}

// Between two waves

void BattleScene::pauseBetweenWaves() {
    ++waveArea;
    betweenWaves = true;
    nextRequestAllowed = true;
    for (const auto& card : parts_->board.heroCards()) {
        card->RemoveAllAddition();
        card->FadeOutBlood();
    }
    if (!autoFight()) {
        parts_->board.SetSqr(true);
        return showNextButton(true);
    }
    // Auto-fight revives everybody for free.
    for (const auto& form : gameData.playerData.fightFormList) form->isDead = false;
    after(kEndToAutoAdvanceUnits * getDur1(), [this] {
        betweenWaves = false;
        NextRound();
    });
}

void BattleScene::showNextButton(bool afterPause) {
    if (nextButton) return;
    const float u = getDur1();
    const auto face = picture("前进图标.png");
    face->run(act::repeat(act::sequence({act::fadeIn(3 * u), act::fadeOut(u)}), kNextButtonBlinks));
    nextButton = add(GLSprite::create(face, {this, &BattleScene::NextRound}),
                     {.at = kNextButtonFrom, .z = kNextButtonZ, .visible = false});
    std::vector<Action> steps;
    if (afterPause) steps = {act::fadeIn(kNextButtonPauseUnits * u), act::delay(kNextButtonPauseUnits * u)};
    steps.insert(steps.end(), {act::show(), act::moveTo(kInstant, kNextButtonAt)});
    nextButton->run(act::sequence(std::move(steps)));
}

void BattleScene::NextRound() {
    after(getDur1(), &BattleScene::NextBattle);
}

void BattleScene::NextBattle() {
    if (!std::exchange(nextRequestAllowed, false)) return;
    // The wave is computed for the places that are sent now, so a drag under way must not change them.
    parts_->board.cancelDrag();
    const StageFight wave{.dup_main_id = values_.dupMainId,
                          .dup_id = values_.dupId,
                          .event_id = values_.eventId,
                          .boss_id = values_.bossId,
                          .fight_type = values_.fightType,
                          .area = waveArea,
                          .help_fight_player_id = seleFan ? seleFan->player_id : kNoAlly,
                          .allyHeroId = seleFan ? seleFan->id : kNoAlly};
    DataRobot::shareDataRobot().getFightList(wave, gameData.playerData.fightFormList,
                                             {this, &BattleScene::NextBattleFin});
}

void BattleScene::NextBattleFin(const Answer& reply) {
    logLine(Payload::forLog(reply.json().raw()));
    const Answer answer = checkedFight(reply);
    if (!running()) return;
    nextRequestAllowed = !answer.ok();
    if (autoFight() && waveResender_.handled(answer, {this, &BattleScene::NextBattle})) return;
    if (refusalStands(reply)) return leaveUnsettled(answer);
    if (!answer.ok()) {
        // Asking again is now up to the player.
        if (autoFight()) showRefusal(answer);
        return showNextButton(false);
    }
    parts_->board.SetForm();
    SetActJson(answer.json());
    walkIn();
    betweenWaves = false;
    // The button stays on the layer out of sight; the next pause between waves brings a new one.
    if (const auto button = std::exchange(nextButton, nullptr)) {
        button->stopActions();
        button->run(act::sequence({act::hide(), act::moveTo(kInstant, kNextButtonAway)}));
    }
    parts_->board.SetSqr(false);
    after(kLaterWalkUnits * getDur1(), &BattleScene::HeroMoveDone);
}

// The end

void BattleScene::ShowFightEnd() {
    battleOver = true;
    after(kEndToResultUnits * getDur1(), &BattleScene::getFightEnd);
}

void BattleScene::getFightEnd() {
    gameData.battleTimeUnit = kResultTimeUnit;
    const BattleValues stage = values_.battleKind == BATTLE_KIND_ARENA ? BattleValues{} : values_;
    DataRobot::shareDataRobot().getFightEnd(stage.dupMainId, stage.dupId, stage.eventId,
                                            {this, &BattleScene::getFightEndFin});
}

void BattleScene::getFightEndFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // The board is built once: a later answer neither stores its rewards again nor replaces the result.
    if (resultShown) return;
    if (!running()) return storeUnseen(answer);
    if (resultResender_.handled(answer, {this, &BattleScene::getFightEnd})) return;
    if (refusalStands(answer)) return leaveUnsettled(answer);
    if (!answer.ok()) return offerRetry(answer, {this, &BattleScene::getFightEnd});
    result_ = answer.json().raw();
    ShowCountView();
}

void BattleScene::storeUnseen(const Answer& answer) {
    // The battle has been replaced from outside: nothing more is shown or asked for, but what the server has
    // paid is the player's.
    if (!answer.ok()) return;
    resultShown = true;
    storeBattleResult(answer.json(), values_);
}

void BattleScene::ShowCountView() {
    gameData.battleTimeUnit = kResultTimeUnit;
    resultShown = true;
    storeBattleResult(result_, values_);
    showResultBoard(*this, result_, values_.battleKind);

    const BattleOutcome outcome =
        script_.won.value_or(false) ? BattleOutcome::Victory : BattleOutcome::Defeat;
    endBanner_ = FightEnd(*this, script_.bossFled ? BattleOutcome::BossFled : outcome);

    after(kMayQuitSeconds, &BattleScene::ChangeCanQuitBattle);
    after(kAutoQuitSeconds, &BattleScene::returnButtonSel);
}

void BattleScene::leaveUnsettled(const Answer& refusal) {
    // Asking again would bring the same refusal, so the battle ends without a result once it has been read.
    nextRequestAllowed = false;
    showRefusal(refusal, {this, [this] {
                              canQuit = true;
                              returnButtonSel();
                          }});
}

void BattleScene::returnButtonSel() {
    if (!std::exchange(canQuit, false)) return;
    removeFromParent();
    MainFrameScene::BattleReturn(std::move(result_), values_.battleKind, seleFan);
}

// Unused by the fights

Ref<Node> BattleScene::AddEnemy(const std::string& name, int slot, bool big) {
    if (name.empty()) return nullptr;
    auto enemy = add(picture(fmt::format("卡片-{}.png", name)),
                     {.at = CardSprite::homePointOf(2 * slot + 1), .scale = big ? 1 : 0.6f});
    enemy->setOpacity(0);
    enemy->run(act::fadeIn(5 * getDur1()));
    return enemy;
}

void BattleScene::ShowCountViewLose() {
    showPlainDefeatBoard(*this);
    if (endBanner_) endBanner_->run(act::fadeOut(getDur1()));
    after(4 * getDur1(), [this] {
        ChangeCanQuitBattle();
        returnButtonSel();
    });
}

void BattleScene::MsgDialog(const std::string& text) {
    MessageBox::ConMsg("提示", text, {}, {}, this);
}

// Touches

bool BattleScene::handleTouchBegan(const Touch& touch) {
    if (battleOver) return true;
    if (parts_->speed.covers(touch.location)) return parts_->speed.touchBegan();
    touchMoved = false;
    if (!mayRearrange() || !parts_->board.pickUp(touch.location)) return false;
    touchStart = touch.location;
    return true;
}

void BattleScene::handleTouchMoved(const Touch& touch) {
    // Whichever finger moves, it is measured from where the last card was picked up.
    const Point strayed = touch.location - touchStart;
    if (std::abs(strayed.x) > kTapTolerance || std::abs(strayed.y) > kTapTolerance) touchMoved = true;
    parts_->board.dragTo(touch.location);
    parts_->speed.touchMoved(touch.location);
}

void BattleScene::handleTouchEnded(const Touch& touch) {
    if (parts_->speed.touchEnded(touch.location)) {
        parts_->replay.retime();
        parts_->entry.retime();
    }
    if (canQuit) return returnButtonSel();
    if (!betweenWaves) return;

    const auto tappedDead = touchMoved ? std::nullopt : parts_->board.releaseDeadCard(touch.location);
    if (tappedDead) {
        parts_->revive.fuhuodialog(*tappedDead);
    } else if (mayRearrange()) {
        // Once the wave is asked for, its places are sent: a card still gliding home must not swap either.
        parts_->board.drop();
    }
}

void BattleScene::handleTouchCancelled(const Touch&) {
    parts_->speed.touchCancelled();
}

}  // namespace vaskor
