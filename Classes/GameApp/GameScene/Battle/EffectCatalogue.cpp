/*
 * Describes every effect as data: builders fill tables whose rows pair effect ids with steps, and
 * nothing is played here. Small helpers make the steps that recur, with the usual delays as their
 * defaults. The four functions at the end group the tables by sort of effect and build each group
 * on its first call, after which it stays for the rest of the program. A lookup goes through
 * `stepsOf`, which hands out a reference into those lasting tables. The file names are views of
 * string literals, so they stay valid as long as the tables do.
 */
#include "EffectCatalogue.h"

#include "CardSprite.h"
#include "EffectClass.h"

namespace vaskor::effects {
namespace {

constexpr Motion kLunge{&CardSprite::NormalAtt};
constexpr Motion kSkillPose{&CardSprite::SkillAtt};
constexpr Motion kVanish{&CardSprite::SkillHideAtt};
constexpr Motion kPulse{&CardSprite::NormalRec};
// The same motion as `kPulse`, but `ofTarget` gives it to the target's card instead of the
// actor's.
constexpr Motion kTargetPulse{.play = &CardSprite::NormalRec, .ofTarget = true};
constexpr Motion kTargetRecoil{.play = &CardSprite::CardgetAtt, .ofTarget = true};

constexpr Sound kNormalSound{"m_attatc_normalatt1.wav"};
constexpr Sound kNormalZLWSSound{"m_attatc_normalatt0.wav"};
constexpr Sound kSkillEffeftSound{"skill_002.wav"};
constexpr Sound kArrowEffeftSound{"m_attatc_arrow.wav"};
constexpr Sound kSwingSound{"skill_001.wav"};
constexpr Sound kCastSound{"skill_003.wav"};
constexpr Sound kBuffSound{"m_attatc_upeffect.wav"};

/// What `EffectClass::jx1` shows.
constexpr Spare kSpareHealGlow{"jx1.plist"};

constexpr Place kActor{Spot::Actor};
constexpr Place kTarget{Spot::Target};
// A point over the half of the acting side: 250 up the screen for a hero, 730 when an enemy acts.
constexpr Place kOwnSide{Spot::Screen, {320, 250}, Point{320, 730}};

/// The steps, closed by the sound of three quick blows.
Steps withSkillQuanSound(Steps steps) {
    // Steps all start together, so these delays alone space the blows 0.3 units apart; standing
    // last in the list does not make them late.
    for (const float delay : {1.0f, 1.3f, 1.6f}) steps.emplace_back(Sound{"m_attatc_normalatt2.wav", delay});
    return steps;
}

// Starts at once and lasts one unit, by the defaults of `Glow`.
Glow onActor(std::string_view file, Point offset = {}) {
    return {file, {Spot::Actor, offset}};
}

// Held back 0.6 units, so that it follows the start of the card's own motion.
Glow windUp(std::string_view file) {
    return {.file = file, .at = kActor, .delay = 0.6f};
}

// The default delay of 1 equals that of `Sound`, so a glow and a sound that both keep their
// defaults start at the same moment.
Glow onTarget(std::string_view file, Point offset = {}, float duration = 1, float delay = 1) {
    return {file, {Spot::Target, offset}, duration, delay};
}

// Begins 0.4 units before a sound with the default delay: at 0.6 against 1.
Glow earlyOnTarget(std::string_view file, float duration = 1) {
    return onTarget(file, {}, duration, 0.6f);
}

/// The usual way to be hit: glows, then a thud.
Steps impact(Steps glows) {
    // The thud comes at 1 unit whatever the delays of the glows are. A glow that is moved to
    // another time needs a sound of its own to stay in step.
    glows.emplace_back(kNormalZLWSSound);
    return glows;
}

// The middle of the side opposite the actor: 750 up for a hero's action, 300 for an enemy's. The x
// is the same for both, so only the height is swapped.
Place overFoes(float x) {
    return {Spot::Screen, {x, 750}, Point{x, 300}};
}

/// From the actor's side over the other one and off the screen.
Flight surge(std::string_view file) {
    // Both directions cover 960 in one unit, from 200 up to 1160 or from 800 down to -160, so the
    // speed does not depend on who acts.
    return {file,
            Trail::Turned,
            1,
            {Spot::Screen, {320, 200}, Point{320, 800}},
            {Spot::Screen, {320, 1160}, Point{320, -160}}};
}

/// Sideways over the other side.
Flight sweep(std::string_view file, float fromX = 0, float toX = 840) {
    // Always runs from `fromX` to `toX`, whichever side acts, and takes two units, twice as long
    // as `surge`.
    return {file, Trail::Turned, 2, overFoes(fromX), overFoes(toX)};
}

// Does not travel: it stands at x 320 over the other side and starts after one unit.
Glow downpour(std::string_view file) {
    return {.file = file, .at = overFoes(320), .delay = 1};
}

// clang-format off
Table attackerTable() {
    // What the acting card itself does. In a row's id list, {11, 254} means two single ids; a span
    // has to be written as `IdRange`, whose constructor with two numbers is explicit for that
    // reason. An id without a row, such as 12, falls to `otherwise` and gets a silent lunge.
    return {
        .key = "myself",
        .rows = {
            {{1}, {kLunge, kNormalSound, ActorSheet{1, 4, 1}}},
            {{2, 4, IdRange(6, 9)}, {kLunge, ActorSheet{1, 4, 1}, kSwingSound}},
            {{3}, {kSkillPose, kSwingSound}},
            {{5}, {kLunge, ActorSheet{5, 4, 0.5f, 2}, ActorSheet{5, 4, 1.5f, 2, true}, kSwingSound}},
            {{10}, {kSkillPose}},
            {{11, 254}, {kVanish}},
            {{252}, {Run{}}},
            {{14}, {kSkillPose, windUp("A014.plist")}},
            {{17}, {Flight{"C038.plist"}, earlyOnTarget("C038.plist"), Run{}, kSwingSound}},
            {{16, 18, 201, 202, 204, 205, 207, IdRange(213, 226), IdRange(228, 232), IdRange(235, 237),
              IdRange(239, 243), IdRange(245, 249), 257},
             {kSkillPose, onActor("A{:03}.plist")}},
            {{203, 208, 227, 244}, {kSkillPose, onActor("A{:03}a.plist"), onActor("A{:03}b.plist")}},
            {{211}, {kSkillPose, onActor("A211a.plist", {0, -50}), onActor("A211b.plist")}},
            {{212}, {kSkillPose, onActor("A212.plist", {0, -50})}},
            {{233}, {kSkillPose, onActor("A233.plist", {0, 100})}},
            {{234}, {kSkillPose, onActor("A234.plist", {-60, 0})}},
        },
        .otherwise = {kLunge},
    };
}

Table projectileTable() {
    // What flies from the actor to the target. There is no `otherwise`, so an unlisted id gives an
    // empty list and nothing flies. `areaTable` reads the same key with other ids: 215 is left out
    // between 214 and 216 here and has its row there. An id added to both would play twice when an
    // attack carries an area effect.
    return {
        .key = "bullet",
        .rows = {
            {{1, 9}, {Flight{"zd3.plist", Trail::Short}}},
            {{2}, {Flight{"zd2.plist", Trail::Short}}},
            {{3}, {Flight{"zd1.plist", Trail::Short}}},
            {{IdRange(12, 15)}, {Flight{"B{:03}.plist", Trail::Short}}},
            {{5, 8, IdRange(21, 24), 27, 205, 206, IdRange(212, 214), IdRange(216, 219), 229, 233, 236, 238,
              247, 251, 252, 256, IdRange(258, 262), 264},
             {Flight{"B{:03}.plist"}}},
            {{7}, {Flight{"B008.plist"}}},
            {{250},
             {Flight{"B250.plist", Trail::Long, 1.5f, {Spot::Actor, {-30, 0}}},
              Flight{"B250.plist", Trail::Long, 1, {Spot::Actor, {30, 0}}}}},
            {{6}, {FlyingSheet{3}}},
            {{10}, {FlyingSheet{2}, kArrowEffeftSound}},
            {{11}, {FlyingSheet{2}}},
        },
    };
}

Table targetTable() {
    // Patterns shared by many rows: for id 208, `kA` stands for "C208a.plist". Rows that borrow
    // the particles of another id must spell out the name, as 48 and 49 do, because the pattern
    // can only yield their own.
    constexpr std::string_view kOwn = "C{:03}.plist";
    constexpr std::string_view kA = "C{:03}a.plist";
    constexpr std::string_view kB = "C{:03}b.plist";
    constexpr std::string_view kC = "C{:03}c.plist";
    // What shows on the card that is hit: frames of a sheet, a named burst, or glows. Where a row
    // has several glows, their delays and not their order decide which comes first: for 28 and 29
    // they start at 0.6, 1.3 and 1, so the second in the list is the last to appear.
    return {
        .key = "adv",
        .rows = {
            {{4, 13, 17}, {TargetSheet{5, 2}}},
            {{6, 11, 20, 22, 23}, {TargetSheet{3, 2}}},
            {{9, 14}, {TargetSheet{4, 2}}},
            {{10}, {TargetSheet{6, 1}}},
            {{12}, {TargetSheet{6, 2}}},
            {{15}, {TargetSheet{8, 2}}},
            {{16}, {TargetSheet{3, 1}}},
            {{18}, withSkillQuanSound({TargetSheet{6, 2}})},
            {{19}, withSkillQuanSound({TargetSheet{2, 2}})},
            {{21}, {TargetSheet{3, 1.5f}}},
            {{24}, {TargetSheet{5, 1.3f}}},
            {{25}, {kTargetRecoil, TargetSheet{5, 1.3f}}},

            {{1}, {Burst{EffectClass::getattch1, 1.2f}, kSkillEffeftSound}},
            {{2}, {Burst{EffectClass::getattch2, 1.2f}, kSkillEffeftSound}},
            {{3}, {Burst{EffectClass::getattch3, 1.2f}, kSkillEffeftSound}},
            {{26}, {Burst{EffectClass::getattch1, 1}}},

            {{5, 7, 27, 46, 202}, impact({onTarget(kOwn, {}, 0.5f)})},
            // These two do show each other's particles.
            {{48}, impact({onTarget("C049.plist", {}, 0.5f)})},
            {{49}, impact({onTarget("C048.plist", {}, 0.5f)})},
            {{8}, {earlyOnTarget(kOwn), kSkillEffeftSound}},
            {{IdRange(30, 33), 37}, withSkillQuanSound({earlyOnTarget(kOwn)})},
            {{40}, withSkillQuanSound({earlyOnTarget("C040-2.plist")})},
            {{28, 29},
             withSkillQuanSound({onTarget(kOwn, {55, 30}, 0.5f, 0.6f), onTarget(kOwn, {15, -20}, 0.5f, 1.3f),
                                 onTarget(kOwn, {-35, -70}, 0.5f)})},

            {{207, IdRange(213, 220), 222, 223, 225, 229, 230, 233, 234, 236, 238, 239, IdRange(241, 243),
              IdRange(245, 252), 254, IdRange(257, 259), 261, 262, 264},
             impact({onTarget(kOwn)})},
            {{208, 224, 227, 235, 240, 244, 255, 256, 260}, impact({onTarget(kA), onTarget(kB)})},
            {{201}, impact({onTarget(kA, {0, 150}), onTarget(kB)})},
            {{203}, impact({onTarget(kA, {}, 0.5f), onTarget(kB, {}, 0.5f)})},
            {{204}, impact({onTarget(kA, {0, 60}, 1.5f), onTarget(kB, {}, 1.5f)})},
            {{205}, impact({onTarget(kA, {0, 150}, 1.5f), onTarget(kB, {}, 1.5f)})},
            {{206}, impact({onTarget(kB, {}, 1.5f), onTarget(kA, {}, 1.5f)})},
            {{211}, impact({onTarget(kA, {0, 150}), onTarget(kB, {0, -50}), onTarget(kC, {0, 100})})},
            {{212}, impact({onTarget("C212d.plist"), onTarget(kB), onTarget(kC)})},
            {{221}, impact({onTarget(kA, {0, 100}), onTarget(kB)})},
            {{226}, impact({onTarget(kA), onTarget(kB, {0, -100})})},
            {{228}, impact({onTarget(kOwn, {0, 150})})},
            {{231}, impact({onTarget(kA), onTarget(kB, {0, 150})})},
            {{232}, impact({onTarget(kA, {0, -150}), onTarget(kB)})},
            {{237}, impact({onTarget(kOwn, {0, 60})})},
        },
    };
}

Table areaTable() {
    // What crosses the whole opposing side, played besides the steps of `attack()` and not instead
    // of them. Row 28 lists each of its two flights twice, so two copies travel together, while 29
    // has one of each. Row 26 only loads the files of 28 and 29 through `Spare`; what it shows are
    // two downpours and a sweep.
    return {
        .key = "bullet",
        .rows = {
            {{16, 17, 20, 215}, {surge("B{:03}.plist")}},
            {{18}, {sweep("B018.plist", 300, 400), sweep("B018-1.plist")}},
            {{19}, {downpour("B019.plist"), downpour("B019-1.plist")}},
            {{25}, {sweep("B025.plist"), sweep("B025-1.plist")}},
            {{26},
             {downpour("B019.plist"), downpour("B019-1.plist"), sweep("B026.plist"), Spare{"B028.plist"},
              Spare{"B028-1.plist"}}},
            {{28}, {surge("B028.plist"), surge("B028-1.plist"), surge("B028.plist"), surge("B028-1.plist")}},
            {{29}, {surge("B028.plist"), surge("B028-1.plist")}},
        },
    };
}

Table healerTable() {
    // What the healing card does. Ids 0 and 1 have a row of their own only because their glow
    // lasts 0.5 units; `otherwise` has the same steps with a glow of one unit.
    return {
        .key = "myself",
        .rows = {
            {{0, 1}, {kPulse, StockGlow{EffectClass::jx1, kActor, 0.5f}, kCastSound}},
            {{15}, {kPulse, windUp("A015.plist"), kCastSound}},
            // Loading them also loads the usual glow, which they do not show.
            {{209, 210},
             {kPulse, windUp("A{:03}a.plist"), windUp("A{:03}b.plist"), kCastSound, kSpareHealGlow}},
            {{253}, {kSkillPose, onActor("A253.plist", {0, 50}), kSpareHealGlow}},
            {{263}, {kSkillPose, onActor("A263.plist"), kSpareHealGlow}},
        },
        .otherwise = {kPulse, StockGlow{EffectClass::jx1, kActor}, kCastSound},
    };
}

Table healedTable() {
    // What shows on the healed card. The plain healings 0, 1 and 4 pulse the card at once and let
    // the glow follow at 0.8; the others leave the card still. An unlisted id shows nothing here.
    return {
        .key = "adv",
        .rows = {
            {{0, 1, 4}, {kTargetPulse, StockGlow{EffectClass::jx2, kTarget, 1, 0.8f}}},
            {{34}, {earlyOnTarget("C034.plist", 2)}},
            {{209}, impact({onTarget("C209a.plist"), onTarget("C209b.plist")})},
            {{210},
             impact({onTarget("C210a.plist", {0, 50}), onTarget("C210b.plist"), onTarget("C210c.plist")})},
            {{253, 263}, impact({onTarget("C{:03}.plist")})},
        },
    };
}

Table bufferTable() {
    // Id 13 differs from the rest only in its glow, `startAddition` in place of `jx1`.
    return {
        .key = "myself",
        .rows = {{{13}, {kPulse, StockGlow{EffectClass::startAddition, kActor}, kCastSound}}},
        .otherwise = {kPulse, StockGlow{EffectClass::jx1, kActor}, kCastSound},
    };
}

Table buffedSideTable() {
    // One glow over the whole acting side, 0.2 units ahead of its sound. The ids are tied to the
    // icons: `Replay` subtracts 11 from the same "adv" value to choose one, so 13 gives icon 2. A
    // new buff has to keep that order.
    return {
        .key = "adv",
        .rows = {{{IdRange(11, 15)}, {Glow{"C{:03}.plist", kOwnSide, 1, 0.8f}, kBuffSound}}},
    };
}
// clang-format on

}  // namespace

const Steps& Table::stepsOf(int id) const {
    // The rows are searched from the top and the first that holds the id wins, so an id repeated
    // further down would never be reached.
    for (const Row& row : rows) {
        if (std::ranges::any_of(row.ids, [id](IdRange range) { return range.holds(id); })) return row.steps;
    }
    // Empty for a table that sets no `otherwise`, which means that no step is played.
    return otherwise;
}

const Tables& attack() {
    // Built on first use, so it does not depend on the order in which other globals are set up.
    // The order of the tables is the order of play: actor, projectile, target.
    static const Tables kTables{attackerTable(), projectileTable(), targetTable()};
    return kTables;
}

const Tables& areaAttack() {
    // A single table, since the motion of the actor and the hit on each target come from
    // `attack()`.
    static const Tables kTables{areaTable()};
    return kTables;
}

const Tables& heal() {
    static const Tables kTables{healerTable(), healedTable()};
    return kTables;
}

const Tables& buff() {
    static const Tables kTables{bufferTable(), buffedSideTable()};
    return kTables;
}

}  // namespace vaskor::effects
