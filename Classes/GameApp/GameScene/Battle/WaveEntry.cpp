/*
 * Plays the opening of a wave on the battle's layer. BeginMove takes the first step itself and
 * leaves the others to a timer, whose callback counts them and stops it. HeroMoveDone, which the
 * walk does not call itself, then adds the discs, the banner and the bonus, and StopAllTroops
 * fades the discs later. Motions paced by CardSprite::getDur1() read it when they are started.
 */
#include "WaveEntry.h"

#include "BattleBoard.h"
#include "DataRobot.h"
#include "EffectClass.h"
#include "GLRes.h"
#include "GLSys.h"
#include "GameData.h"
#include "Sheets.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

using namespace act;

// Each number needs a picture named with three digits: 6 asks for scene_006.jpg.
constexpr int kRandomGrounds[] = {6,  8,  16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                  32, 33, 34, 35, 36, 37, 40, 42, 43, 45, 46, 47, 48, 49};

constexpr const char* kWalkTimer = "walk";
constexpr float kStepLength = 65;
constexpr float kStepUnits = 0.9f;
// The ground still moves for 0.9 units per step, so after a change of speed it rests for 0.4 units
// between steps.
constexpr float kRetimedStepUnits = 1.3f;
constexpr int kStepsAfterTheFirst = 3;
constexpr const char* kLeftFoot = "m_flght_runstep0.wav";
constexpr const char* kRightFoot = "m_flght_runstep1.wav";

/// The first steps of the motions below only set the picture up, so they take next to no time (seconds).
constexpr float kMoment = 0.001f;
constexpr float kBannerMoment = 0.01f;
constexpr Point kFormationFrom{320, -1000};
constexpr Point kHeroFormationAt{320, 100};
constexpr Point kEnemyFormationAt{320, 860};

constexpr int kSecondWave = AREA_FIRST_WAVE + 1;
constexpr int kBossWave = AREA_FIRST_WAVE + 2;
constexpr int kBannerZ = 6;
constexpr int kBossBannerZ = 5;
constexpr Point kBandFrom{1280, 480};
constexpr Point kWaveLabelFrom{-640, 480};
constexpr Point kBossBannerFrom{1000, 480};
constexpr Point kBossBannerDriftsTo{340, 480};
constexpr Point kBossBannerLeavesTo{-300, 480};

constexpr int kBonusZ = 10;
constexpr Point kBonusFrom{-1000, -1000};
constexpr Point kBonusStart{320, 120};
constexpr Point kBonusRise{0, 60};

std::string groundPicture() {
    const std::string& sign = gameData.battleSceneFilesign;
    if (GLSys::utf8Length(sign) > 2) return fmt::format("scene_{}.jpg", sign);
    return fmt::format("scene_{:03}.jpg", kRandomGrounds[randomInt(0, std::size(kRandomGrounds) - 1)]);
}

}  // namespace

WaveEntry::WaveEntry(Node& layer, const BattleBoard& board)
    : layer_(layer), effects_(layer), board_(board), background(layer.add(make<Node>())) {
    GLRes::loadRes("res.scene.rzp");
    background->add(picture(groundPicture()), {.anchor = kLowerLeft});
}

std::string WaveEntry::titleOf(int waveArea, const FightScript& script) {
    // Tested first, so that a fight whose first wave is also its last gets the boss title.
    if (script.lastWave || waveArea == kBossWave) return "BOSS战";
    if (waveArea == AREA_FIRST_WAVE) return "第一战役";
    return waveArea == kSecondWave ? "第二战役" : "";
}

void WaveEntry::BeginMove() {
    walkStep = 0;
    takeStep(1, kLeftFoot);
    // walkStep counts the timed steps only. With the one above they make four, sounding left,
    // right, left, right, and move the ground by 4 * 65 = 260.
    layer_.schedule(kWalkTimer, kStepUnits * CardSprite::getDur1(), [this] { HeromoveSch(); });
}

void WaveEntry::HeromoveSch() {
    takeStep(kStepUnits, walkStep == 1 ? kLeftFoot : kRightFoot);
    isWalking = ++walkStep < kStepsAfterTheFirst;
    if (!isWalking) layer_.unschedule(kWalkTimer);
}

void WaveEntry::takeStep(float units, const char* sound) {
    for (const auto& card : board_.heroCards()) card->HeroWalk();
    // Counted on from the last target, not from where the ground is now, so a step that starts
    // before the previous move has ended loses no distance. It is not reset between walks: the
    // second one ends at -520.
    backgroundY -= kStepLength;
    background->run(moveTo(units * CardSprite::getDur1(), {0, backgroundY}));
    effects_.playSoundAfter(0.5f, sound);
}

void WaveEntry::retime() {
    if (!isWalking) return;
    effects_.playSoundAfter(0.5f, kLeftFoot);
    // walkStep stays as it is, so only the steps still due follow at the new interval: a change
    // after the first timed step leaves two.
    layer_.schedule(kWalkTimer, kRetimedStepUnits * CardSprite::getDur1(), [this] { HeromoveSch(); });
}

void WaveEntry::HeroMoveDone(int waveArea, const FightScript& script) {
    showFormations(script);
    showBanner(waveArea);
    for (const auto& card : board_.heroCards()) card->MoveDone();
    if (script.formationBonus) showFormationBonus();
}

void WaveEntry::showFormations(const FightScript& script) {
    const auto formation = findById(gameData.troopsList, gameData.playerData.usedTroopsId);
    // Without a formation of the player's own, the enemy's disc is left out too.
    if (!formation) return;
    loadSheet("res.fight");
    addFormation(formation->filesign, kHeroFormationAt, fadeTo(1.5f * CardSprite::getDur1(), 128), 128);
    if (script.enemyFormationSign) {
        addFormation(*script.enemyFormationSign, kEnemyFormationAt, fadeIn(1.5f * CardSprite::getDur1()),
                     168);
    }
    effects_.playSoundAfter(1, "m_attatc_formationin.wav");
}

void WaveEntry::addFormation(const std::string& sign, Point at, const Action& appear, int lastingOpacity) {
    const float u = CardSprite::getDur1();
    const auto disc = layer_.add(picture(fmt::format("formation_{}.png", sign)), kFormationFrom);
    // The disc is shrunk and moved into place while hidden, so it is not seen at full size. It
    // grows for 1.5 units, settles for one more, then turns by 3600 degrees in 300 seconds, 12 a
    // second, until StopAllTroops stops it.
    disc->run(sequence({hide(), fadeOut(kMoment), scaleTo(kMoment, 0.1f), moveTo(kMoment, at), show(),
                        spawn({scaleTo(1.5f * u, 2.5f), appear}), scaleTo(u / 2, 2.1f),
                        fadeTo(u / 2, lastingOpacity), rotateTo(300, 3600)}));
    formations_.push_back(disc);
}

void WaveEntry::StopAllTroops() {
    const float u = CardSprite::getDur1();
    // Each disc fades once, at the end of its own wave, and then stays on the layer unseen. A disc of an
    // earlier wave must not fade again: a fade out starts from full, so it would flash up.
    for (const auto& disc : std::exchange(formations_, {})) {
        // Ends the long turn, and any growing or fading still under way, before the new motion
        // takes over scale and opacity.
        disc->stopActions();
        disc->run(sequence({delay(0.2f), spawn({scaleTo(u, 2.3f), fadeOut(u)})}));
    }
    effects_.playSoundAfter(1, "m_attatc_formationout.wav");
}

void WaveEntry::showBanner(int waveArea) {
    const float u = CardSprite::getDur1();
    const auto slideIn = [&](const std::string& name, Point from, int z, const Action& then) {
        layer_.add(picture(name), from, z)
            ->run(sequence({fadeOut(kBannerMoment), delay(4 * u),
                            spawn({moveTo(u / 2, kScreenCentre), fadeIn(u / 2)}), then}));
    };
    effects_.playSoundAfter(4, "m_attatc_showbattlelabel.wav");

    if (waveArea == kBossWave) {
        GLRes::loadRes("res.main.rzp");
        slideIn("战斗UI-BOSS.png", kBossBannerFrom, kBossBannerZ,
                sequence({moveTo(u / 4, kBossBannerDriftsTo), delay(2 * u),
                          spawn({moveTo(u / 2, kBossBannerLeavesTo), fadeOut(u / 2)})}));
        return;
    }
    const Action stayAndFade = sequence({delay(2.5f * u), fadeOut(u / 3)});
    slideIn("回合黑底.png", kBandFrom, kBannerZ, stayAndFade);
    // An area past the boss wave gets the band alone, without a number.
    if (waveArea < kBossWave) {
        slideIn(waveArea == kSecondWave ? "回合2.png" : "回合1.png", kWaveLabelFrom, kBannerZ, stayAndFade);
    }
}

void WaveEntry::showFormationBonus() {
    const float u = CardSprite::getDur1();
    // Empty places glow too: the walk has brought their placeholders to them.
    for (const auto& card : board_.heroCards()) {
        EffectClass::Additioneffeft("formation_effect_000.plist", layer_, card->position(), u, u);
    }
    constexpr float kBeat = 0.3f;
    // Timed in seconds, not in battle units: the text rises from y 120 to 180 while it appears,
    // rests for 0.3 seconds and fades on its way to 240.
    layer_.add(picture("阵法效果提升.png"), kBonusFrom, kBonusZ)
        ->run(sequence({fadeOut(kMoment), hide(), moveTo(kMoment, kBonusStart), delay(0.5f), show(),
                        spawn({fadeIn(kBeat), moveTo(kBeat, kBonusStart + kBonusRise)}), delay(kBeat),
                        spawn({fadeOut(kBeat), moveTo(kBeat, kBonusStart + kBonusRise * 2)})}));
}

}  // namespace vaskor
