// The start of a step's event, and the opponents who come along the road.
#include "CardSprite.h"
#include "ExploreEvents.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "RewardReveal.h"
#include "SearchView.h"
#include "SureFormationView.h"
#include "TalkBubbles.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// How long the event's title stands alone.
constexpr float kLongPause = 0.8f;
constexpr float kShortPause = 0.5f;

constexpr Point kOpponentStart{740, 540};
constexpr Point kOpponentAt{505, 540};
constexpr Point kClashAt{385, 540};
constexpr Point kBannerStart{1000, 480};
constexpr int kSlashZ = 4;
// Where a slash waits, out of sight, for its delay.
constexpr Point kSlashWaitsAt{-1000, -1000};
constexpr int kBannerZ = 10;
constexpr int kSlashFrames = 4;

struct Stumble {
    float degrees;
    float turnSeconds;
    Point offset;  // from the opponent's place
};

// The opponent sways in from the right, steps 5 units past its place and ends upright exactly on
// it. Each entry is a turn followed by a move of 0.1 seconds, about 0.66 seconds in all. The last
// entry has to be all zeros in angle and offset, because later movements start from this place.
constexpr Stumble kEntrance[] = {
    {2, 0.01f, {115, 35}}, {1, 0.1f, {75, 25}}, {-5, 0.03f, {40, 15}}, {-2, 0.01f, {-5, -5}}, {0, 0.01f, {}},
};

constexpr std::pair<const char*, TalkSide> kTalkLines[] = {
    {"c1", TalkSide::Hero}, {"c2", TalkSide::Opponent}, {"c3", TalkSide::Hero}, {"c4", TalkSide::Opponent}};

// Lasts 0.85 seconds: in to the centre, a short drift and a pause, then out to the left. The
// fade-in expects a banner that is already transparent.
Action bannerSweep() {
    return act::sequence({act::spawn({act::fadeIn(0.15f), act::moveTo(0.15f, kScreenCentre)}),
                          act::moveTo(0.1f, {340, 480}), act::delay(0.4f),
                          act::spawn({act::fadeOut(0.2f), act::moveTo(0.2f, {-300, 480})})});
}

// Fading a card is not relied on to fade what is attached to it, so the whole tree below is
// walked. The delay is passed down unchanged, which makes all levels vanish together.
void fadeChildren(Node& node, float delay) {
    for (const auto& child : node.children()) {
        child->run(act::sequence({act::delay(delay), act::fadeOut(0.1f)}));
        fadeChildren(*child, delay);
    }
}

}  // namespace

// Picks the start method by the event's type. A step without a title has no event and goes
// straight to CheckisUpgrade. A type that is not in the table still shows its title and ends as a
// plain message, so an unknown event cannot hold up the exploration.
void SearchView::ShowSch() {
    static constexpr struct {
        int type;
        void (SearchView::*start)();
    } kEvents[] = {
        {EXPLORE_EVENT_ENCOUNTER, &SearchView::startEncounter},
        {EXPLORE_EVENT_CARD, &SearchView::startFind},
        {EXPLORE_EVENT_EQUIPMENT, &SearchView::startFind},
        {EXPLORE_EVENT_ARMOUR, &SearchView::startFind},
        {EXPLORE_EVENT_MOUNT, &SearchView::startFind},
        {EXPLORE_EVENT_MANUAL, &SearchView::startFind},
        {EXPLORE_EVENT_MINIGAME, &SearchView::startMiniGame},
        {EXPLORE_EVENT_PLAYER, &SearchView::startMeeting},
        {EXPLORE_EVENT_STAGE_BOSS, &SearchView::startBoss},
        {EXPLORE_EVENT_FRAGMENT, &SearchView::startFind},
        {EXPLORE_EVENT_BOSS, &SearchView::startBoss},
    };

    if (!event().has("event_title")) return CheckisUpgrade();
    ShowBossTalk(*this, event()["event_title"].text());
    for (const auto& known : kEvents) {
        if (known.type == event()["type"].integer()) return (this->*known.start)();
    }
    startMessage();
}

void SearchView::startMessage() {
    closeStepAfter(kLongPause);
}

void SearchView::startEncounter() {
    gameData.battleTitle = "探险遭遇战";
    // Kept in gameData because toBattle takes the battle's event id from there and not from the
    // event.
    gameData.event_id = event()["event_id"].integer();
    pending_->after(kLongPause, [this] { ShowFight(); });
}

void SearchView::startFind() {
    revealFind(event()["type"].integer(), event()["reward"]);
}

void SearchView::startMiniGame() {
    switch (event()["game_data"]["gameid"].integer()) {
        case MINIGAME_CHESTS: return openChestGame();
        case MINIGAME_DODGE: return offerDodge();
        // An unknown game ends like a message, so the step is still closed.
        default: return startMessage();
    }
}

void SearchView::startMeeting() {
    gameData.event_id = event()["event_id"].integer();
    pending_->after(kShortPause, [this] { ShowFan(); });
}

void SearchView::startBoss() {
    gameData.battleTitle = "探险BOSS战";
    pending_->after(kShortPause, [this] { ShowBoss(); });
}

// Returns how long the talk takes, at one second for each line that has text. If only c1 and c3
// are filled they appear after 1 and 2 seconds and the result is 2; with no lines it is 0 and
// callers go on without waiting.
float SearchView::EnemyTalk() {
    float seconds = 0;
    for (const auto& [key, side] : kTalkLines) {
        const std::string line = event()["talk"][key].text();
        if (!line.empty()) ShowBossTalk(*this, line, side, ++seconds);
    }
    return seconds;
}

// Puts a new card in encounterCard and starts its entrance. The member then refers to the current
// opponent, which toFight and ShowTeamBoss rely on.
void SearchView::bringInOpponent(JsonView card) {
    encounterCard =
        add(CardSprite::create(Reveal::faceOf(card), kOpponentStart), {.z = kCardZ, .scale = kCardScale});
    std::vector<Action> steps;
    for (const Stumble& step : kEntrance) {
        steps.push_back(act::rotateTo(step.turnSeconds, step.degrees));
        steps.push_back(act::moveTo(0.1f, kOpponentAt + step.offset));
    }
    encounterCard->run(act::sequence(std::move(steps)));
}

// Brings in the boss, lets it talk and then calls `fight` on this screen. The banner's sequence
// serves as the timer: with two lines of talk a stage boss waits 2 + 2 seconds and sweeps for
// 0.85, so the fight starts after nearly 5 seconds.
void SearchView::challenge(void (SearchView::*fight)()) {
    GameKit::playMeetBoss();
    bringInOpponent(event()["boss_data"]);
    const float talk = EnemyTalk();
    encounterShown = true;
    gameData.event_id = event()["event_id"].integer();

    // Other opponents take the time of the banner's sweep too, but wait a second less before it.
    const bool announced = event()["type"].integer() == EXPLORE_EVENT_STAGE_BOSS;
    if (announced) GLRes::loadRes("res.main.rzp");
    const auto banner = add(announced ? picture("战斗UI-BOSS.png") : make<Sprite>(), kBannerStart, kBannerZ);
    // The short fade-out makes the banner transparent for the sweep's fade-in. The fight is called
    // before the banner removes itself, as the last step of its own sequence.
    banner->run(act::sequence({act::fadeOut(0.01f), act::delay(talk + (announced ? 2.0f : 1.0f)),
                               bannerSweep(), act::call(this, fight), act::remove()}));
}

// ShowBoss has to run first, since it brings in the card that is enlarged here. The entrance turns
// and moves the card but does not scale it, so the size lasts.
void SearchView::ShowTeamBoss() {
    ShowBoss();
    encounterCard->setScale(1);
}

void SearchView::ShowFan() {
    bringInOpponent(event()["friend_data"]);
    // Leaves half a second after the last line; four lines make it 4.5 seconds.
    pending_->after(EnemyTalk() + kShortPause, [this] { MeetPlayer(); });
}

// Plays a fight that needs no board. The hero reaches the clash point after 0.25 seconds, the
// slash appears at 0.3 and the opponent shakes from 0.4. The hero's part takes 0.65 seconds and
// closes the step, while the opponent's card fades only after a full second.
void SearchView::toFight() {
    const Action lunge = act::sequence({
        act::spawn({act::rotateTo(0.05f, 5), act::moveBy(0.05f, {30, 50})}),
        act::moveTo(0.2f, kClashAt),
        act::delay(0.2f),
        act::spawn({act::rotateTo(0.05f, 0), act::moveTo(0.1f, {255, 550})}),
        act::moveTo(0.1f, kHeroAt),
    });
    heroCard->run(lunge);
    closeStepAfter(lunge.duration());
    NormalActtEffect(kClashAt, false, 0.3f, kSlashFrames);

    encounterCard->run(act::sequence({act::delay(0.4f), shake(encounterCard->position()), act::delay(0.3f)}));
    // The beaten card stays on the road, hidden, until the screen goes; the next opponent brings its own.
    encounterCard->run(act::sequence({act::delay(1), act::fadeOut(0.1f), act::hide()}));
    fadeChildren(*encounterCard, 1);
}

// The swings grow smaller and the last move goes to `home` itself. Pass the resting place, as a
// position read in the middle of a movement would become the new one.
Action SearchView::shake(Point home) {
    return act::sequence({act::moveTo(0.1f, home + Point{-20, 20}), act::moveTo(0.1f, home + Point{10, -10}),
                          act::moveTo(0.075f, home + Point{-6, 5}), act::moveTo(0.075f, home)});
}

// One path serves gates and ordinary stages. In a gate the boss is named by the gate's id;
// elsewhere bossId is 0. The guide is told only if a board was really opened.
void SearchView::toBattle() {
    unLoadrzp();
    const auto board = leaveForBoard({.dupMainId = gameData.dup_main_id,
                                      .dupId = gameData.dup_id,
                                      .eventId = gameData.event_id,
                                      .bossId = gateMode ? gameData.exploreGateId : 0,
                                      .fightType = gateMode ? FIGHT_TYPE_GATE : FIGHT_TYPE_NO_ALLY,
                                      .battleKind = gateMode ? BATTLE_KIND_GATE : BATTLE_KIND_EXPLORE_BOSS});
    if (board) Guide::bossBoardOpened(*board);
}

Ref<SureFormationView> SearchView::leaveForBoard(const BattleValues& values) {
    // The step ends here rather than in CheckisUpgrade. The server has paid its coins and experience already,
    // and the board can be left without a battle, whose result would bring them too.
    MainFrameScene::updatePlayerData(event()["player_data"], true);
    auto board = replaceWith(SureFormationView::create(values));
    // Turned off for the time on the board; screens such as pvpView turn the upper menu on again
    // in their onEnter.
    setUpMenuEnabled(false);
    return board;
}

// Shows a slash at `at` after `delay` seconds. The sprite waits far off the screen, is hidden
// while it is moved, and appears only once it is in place, so neither the waiting nor the jump can
// be seen. The resources are loaded first because the picture and its frames are looked up by
// name.
void SearchView::NormalActtEffect(Point at, bool doubleScale, float delay, int frames) {
    GLRes::loadRes("res.effect.rzp");
    GLRes::loadPlist("effect_attack.plist", "effect_attack.png");
    // The slash stays on the screen, hidden, once it has struck.
    add(picture("左砍效果紫1.png"), {.at = kSlashWaitsAt, .z = kSlashZ, .scale = doubleScale ? 4.0f : 2.0f})
        ->run(act::sequence({act::delay(delay), act::hide(), act::place(at), act::show(),
                             act::animate(numberedFrames("左砍效果紫", 1, frames), 0.03f), act::hide()}));
}

// Drawn over the hero's current place at double size, unlike the slash in toFight, which goes to
// the fixed clash point.
void SearchView::HeroAttack() {
    NormalActtEffect(heroCard->position(), true, 0.1f, kSlashFrames);
}

}  // namespace vaskor
