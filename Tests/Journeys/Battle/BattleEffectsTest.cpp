/*
 * Checks that preloading a fight's effects fetches exactly the files that playing them uses, and
 * that the effects appear, move, sound and vanish as they should. An effect is preloaded from a
 * fight script with one action, then played by a hero and a boss onto a layer that holds nothing
 * else. Each measurement of files also unloads them, so the next one starts from nothing and the
 * order of preload, measure, play, measure matters. One test sweeps the ids of every family in a
 * table; the others pin places, times, sounds and the handling of targets.
 */
#include "BattleEffects.h"

#include <fmt/format.h>

#include <filesystem>

#include "CardSprite.h"
#include "EffectCatalogue.h"
#include "EffectClass.h"
#include "FightScript.h"
#include "GLParticleSystemQuad.h"
#include "GLRes.h"
#include "GLSys.h"
#include "GameData.h"
#include "LogCapture.h"
#include "SceneTest.h"
#include "engine/Audio.h"

namespace vaskor {
namespace {

using effects::IdRange;
using testing::ElementsAre;
using testing::IsEmpty;
using Files = std::set<std::string>;

// Seconds in the fixture's battle time unit. The waits for sheets and sounds are written as
// multiples of it.
constexpr float kUnit = 0.3f;
// takeLoaded looks for sheets up to this number only; one with a higher number would go unnoticed.
constexpr int kHighestSheet = 30;
/// The longest-lived effect leaves after 5 s.
constexpr double kAftermath = 5.5;

// Selects both the methods that `play` calls and the kind of action that `preloadFor` writes, so
// the two sides of a comparison stay matched.
enum class Sort { Attack, Area, Heal, Buff };

// The ids stand for the actor's own effect, the projectile or sweep, and the effect on the target.
// An id that no effect has, such as -1, gives the baseline.
Json::Value effectOf(int myself, int bullet, int adv) {
    Json::Value effect;
    effect["myself"] = myself;
    effect["bullet"] = bullet;
    effect["adv"] = adv;
    return effect;
}

class BattleEffectsTest : public SceneTest {
protected:
    // The pack and the player must be loaded before the cards, as addCard takes its face from the
    // hero list. The layer is kept apart from the cards, so that its children are effects and
    // nothing else.
    BattleEffectsTest() {
        gameData.battleTimeUnit = kUnit;
        loadPack("fight");
        loadPlayer();
        hero = addCard({.position = 0, .maxBlood = 100, .isHero = true});
        boss = addCard({.position = 3, .maxBlood = 100, .big = true});
        layer = scene().add(make<Node>());
    }

    Ref<CardSprite> addCard(const CardRole& role) {
        return scene().add(CardSprite::create(CardFace::of(*gameData.heroList.front()), role));
    }

    void play(Sort sort, const Json::Value& effect, CardSprite& actor, CardSprite& target) {
        // The object may go at the end of the call, since what it starts lives on in the layer.
        const BattleEffects effects(*layer);
        if (sort == Sort::Buff) return effects.AuxEffect(actor, actor.getIndex() % 2, effect);
        if (sort == Sort::Heal) return effects.RecEffect(actor, target, effect);
        // There is no return here: an attack on all plays its sweep and then goes on to the
        // ordinary attack below.
        if (sort == Sort::Area) effects.AllAttEffect(actor, effect);
        effects.AttEffect(actor, target, effect);
    }

    /// An action with one target.
    void preload(Sort sort, const Json::Value& effect, const Json::Value& target = Json::objectValue) {
        preloadFor(sort, effect, {target});
    }

    void preloadFor(Sort sort, const Json::Value& effect, std::initializer_list<Json::Value> targets) {
        Json::Value script;
        // Indexing the empty value with 0 turns it into an array that holds one action.
        Json::Value& action = script[0];
        action["type"] = FIGHT_ACTION_ATTACK;
        action["attack_stype"] = sort == Sort::Buff   ? ATTACK_STYPE_BUFF
                                 : sort == Sort::Heal ? ATTACK_STYPE_HEAL
                                                      : ATTACK_STYPE_DAMAGE;
        action["attack_all"] = sort == Sort::Area;
        action["attack_effect"] = effect;
        // A null target is appended as well, so the action then has an entry without content and
        // not an empty list.
        for (const Json::Value& target : targets) action["attack_target"].append(target);
        BattleEffects(*layer).PreLoadEffectres(script);
    }

    /// The particle definitions and sheet pictures that were loaded since the last call.
    static Files takeLoaded() {
        // Particle definitions are found as files in the temporary directory, sheets as textures
        // in the cache. Both kinds are unloaded on the way, which confines the result to what came
        // since the last call.
        Files files;
        for (const auto& file : std::filesystem::directory_iterator(GLSys::getTempDir())) {
            if (file.path().extension() == ".plist") files.insert(file.path().filename());
        }
        // Comes after the walk through the directory, so that the listing is complete before the
        // definitions are dropped.
        EffectClass::unloadAllPlist();
        for (const char family : {'A', 'B', 'C'}) {
            for (int number = 0; number <= kHighestSheet; ++number) {
                // The number is padded to three digits, so family A and number 1 give "A001".
                const std::string stem = fmt::format("{}{:03}", family, number);
                if (textures().find(stem + ".png")) files.insert(stem + ".png");
                GLRes::unloadPlist("res.effect.rzp", stem + ".plist", stem + ".png");
            }
        }
        return files;
    }

    /// Like "C049.plist 320,627", for each particle system on the layer.
    std::vector<std::string> particles() const {
        // The names come in the order of the layer's children. Sprites from sheets are passed
        // over, and only a half turn is noted.
        std::vector<std::string> found;
        for (const auto& child : layer->children()) {
            if (const auto system = std::dynamic_pointer_cast<GLParticleSystemQuad>(child)) {
                found.push_back(fmt::format(
                    "{} {},{}{}", std::filesystem::path(system->file).filename().string(),
                    system->position().x, system->position().y, system->rotation() == 180 ? " turned" : ""));
            }
        }
        return found;
    }

    Ref<CardSprite> hero;
    Ref<CardSprite> boss;
    Ref<Node> layer;
};

// One field of the effect, swept through all ids while the other two stay at -1. The name becomes
// part of the test's name.
struct Family {
    const char* name;
    Sort sort;
    const char* key;
    /// The ids that need other files than an unknown id does.
    std::vector<IdRange> ids;
};

const Family kFamilies[] = {
    {"Attackers",
     Sort::Attack,
     "myself",
     {1, 2, IdRange(4, 9), 14, IdRange(16, 18), IdRange(201, 205), 207, 208, IdRange(211, 237),
      IdRange(239, 249), 257}},
    {"Projectiles",
     Sort::Attack,
     "bullet",
     {IdRange(1, 3), IdRange(5, 15), IdRange(21, 24), 27, 205, 206, IdRange(212, 214), IdRange(216, 219), 229,
      233, 236, 238, 247, IdRange(250, 252), 256, IdRange(258, 262), 264}},
    {"Targets",
     Sort::Attack,
     "adv",
     {IdRange(1, 33), 37, 40, 46, 48, 49, IdRange(201, 208), IdRange(211, 252), IdRange(254, 262), 264}},
    {"Areas", Sort::Area, "bullet", {IdRange(16, 20), 25, 26, 28, 29, 215}},
    {"Healers", Sort::Heal, "myself", {15, 209, 210, 253, 263}},
    {"Healed", Sort::Heal, "adv", {0, 1, 4, 34, 209, 210, 253, 263}},
    {"Buffers", Sort::Buff, "myself", {13}},
    {"Buffs", Sort::Buff, "adv", {IdRange(11, 15)}},
};

class EveryEffectTest : public BattleEffectsTest, public testing::WithParamInterface<Family> {};

TEST_P(EveryEffectTest, IsPreloadedExactlyAndLeavesNothingBehind) {
    const Family& family = GetParam();
    // With all ids unknown, only what any action of this sort loads is left; the sets of the
    // single ids are compared with it.
    Json::Value effect = effectOf(-1, -1, -1);
    preload(family.sort, effect);
    const Files ofUnknownId = takeLoaded();
    for (int id = 0; id <= 270; ++id) {
        SCOPED_TRACE(id);
        const bool listed = std::ranges::any_of(family.ids, [id](IdRange ids) { return ids.holds(id); });
        if (family.sort == Sort::Area && !listed) continue;  // it may be a projectile
        effect[family.key] = id;
        preload(family.sort, effect);
        Files preloaded = takeLoaded();
        // Works both ways: a listed id must need other files than the baseline, and an id missing
        // from the table must need the same. Among the buffers, 13 must differ and 12 must not.
        EXPECT_EQ(preloaded != ofUnknownId, listed);
        // Preloading may only load; a node or a running action on the layer would mean that it had
        // begun to play.
        EXPECT_THAT(layer->children(), IsEmpty());
        EXPECT_FALSE(layer->hasActions());

        play(family.sort, effect, *hero, *boss);
        // Both directions are played before the files are taken, because the actor's side may
        // decide which files are used. Their union must equal the preloaded set.
        play(family.sort, effect, *boss, *hero);
        Files used = takeLoaded();
        // Preloading id 26 also fetches these two files, which the plays do not load, so they are
        // added by hand.
        if (family.sort == Sort::Area && id == 26) used.insert({"B028.plist", "B028-1.plist"});
        // The usual heal glow is loaded for every caster but one, though these do not show it.
        if (family.sort == Sort::Heal && family.key == std::string_view("myself") && listed && id != 15) {
            used.insert("jx1.plist");
        }
        EXPECT_EQ(used, preloaded);

        wait(kAftermath);
        EXPECT_THAT(layer->children(), IsEmpty());
        // A card that leaves its place for an effect must be back by the time the effect is over.
        EXPECT_EQ(hero->position(), hero->GetHomePoint());
        EXPECT_EQ(boss->position(), boss->GetHomePoint());
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryEffectTest, testing::ValuesIn(kFamilies),
                         [](const auto& test) { return test.param.name; });

TEST_F(BattleEffectsTest, ParticlesStartWhereTheirRowAndTheActorsSideSay) {
    // The hero stands at 146,306 and the boss at 320,627. A234 thus starts 60 to the left of the
    // hero, and the two B250 start 30 to either side of the boss. Ids are not file numbers: target
    // id 48 shows C049 and 49 shows C048. Ids without a particle system add no entry, and a string
    // in place of the effect object must show nothing.
    const struct {
        Sort sort;
        bool byHero;
        Json::Value effect;
        std::vector<std::string> expected;
    } cases[] = {
        {Sort::Attack,
         true,
         effectOf(234, 7, 48),
         {"A234.plist 86,306", "B008.plist 146,306", "C049.plist 320,627"}},
        {Sort::Attack,
         false,
         effectOf(0, 250, 49),
         {"B250.plist 290,627", "B250.plist 350,627", "C048.plist 146,306"}},
        {Sort::Attack, true, effectOf(12, 4, 206), {"C206b.plist 320,627", "C206a.plist 320,627"}},
        {Sort::Area,
         true,
         effectOf(0, 28, 0),
         {"B028.plist 320,200", "B028-1.plist 320,200", "B028.plist 320,200", "B028-1.plist 320,200"}},
        {Sort::Area, false, effectOf(0, 16, 0), {"B016.plist 320,800 turned"}},
        {Sort::Area, false, effectOf(0, 18, 0), {"B018.plist 300,300 turned", "B018-1.plist 0,300 turned"}},
        {Sort::Heal, true, effectOf(253, 0, 7), {"A253.plist 146,356"}},
        {Sort::Buff, false, effectOf(13, 0, 12), {"A013.plist 320,627", "C012.plist 320,730"}},
        {Sort::Buff, true, effectOf(0, 0, 15), {"jx1.plist 146,306", "C015.plist 320,250"}},
        {Sort::Attack, true, "no object", {}},
    };
    for (const auto& row : cases) {
        play(row.sort, row.effect, row.byHero ? *hero : *boss, row.byHero ? *boss : *hero);
        // Read without any wait, so these are the places at which the particles start, before they
        // move.
        EXPECT_EQ(particles(), row.expected);
        layer->removeAllChildren();
    }
}

TEST_F(BattleEffectsTest, ABuffGlowsOverTheSideOfTheCastersPlace) {
    // A place without a card of its own holds a placeholder, which belongs to neither side.
    const auto placeholder = scene().add(CardSprite::create(2), CardSprite::homePointOf(2));
    // The side comes from the parity of the place: 2 % 2 is 0, as for the hero at place 0, so C012
    // appears at 320,250 and not at the boss's 320,730.
    play(Sort::Buff, effectOf(0, 0, 12), *placeholder, *placeholder);
    EXPECT_THAT(particles(), ElementsAre("jx1.plist 320,306", "C012.plist 320,250"));
}

TEST_F(BattleEffectsTest, SheetsAndSoundsKeepTheirTimes) {
    play(Sort::Attack, effectOf(1, 10, 18), *boss, *hero);
    // A copy, which keeps the sprites alive and readable after they have left the layer.
    const auto sprites = layer->children();
    ASSERT_EQ(sprites.size(), 3);
    EXPECT_EQ(sprites[0]->scale(), 2) << "a boss's swing is twice as large";
    // From the boss to the hero the arrow goes 174 to the left and 321 down. The arc tangent of
    // 174 / 321 is about 28 degrees, and the half turn added to it makes 208.
    EXPECT_EQ(sprites[1]->rotation(), 208);
    EXPECT_FALSE(logged("effect angle")) << "a sheet is turned without a word";
    EXPECT_EQ(sprites[2]->scale(), 1.5);

    // The three waits end 0.25 s, 0.35 s and 0.75 s after the call with the unit of 0.3 s. The
    // arrow is still flying at the first, the swing and its sounds have begun by the second, and
    // the hit is showing at the third.
    wait(5.0 / 6 * kUnit);
    EXPECT_NEAR(sprites[1]->position().y, (627 + 306) / 2.0, 20) << "the arrow is halfway";
    EXPECT_FALSE(shows("effectA_001"));
    EXPECT_THAT(audio::played(), IsEmpty());
    wait(kUnit / 3);
    EXPECT_EQ(sprites[0]->position(), boss->GetHomePoint());
    EXPECT_THAT(audio::played(),
                ElementsAre("m_attatc_normalatt1.wav", "m_attatc_arrow.wav", "m_attatc_normalatt2.wav"));
    EXPECT_FALSE(shows("effectC_018"));
    wait(4.0 / 3 * kUnit);
    EXPECT_EQ(sprites[2]->position(), hero->position());
    EXPECT_EQ(sprites[2]->shownPicture(), "effectC_018_002.png");
    EXPECT_EQ(audio::played().size(), 5);
}

TEST_F(BattleEffectsTest, OnlyABuffIsPreloadedWithoutTargets) {
    for (const Sort sort : {Sort::Attack, Sort::Area, Sort::Heal, Sort::Buff}) {
        // The target is there but null. Attack, sweep and heal load nothing for it, while the buff
        // loads its own file and the usual glow.
        preload(sort, effectOf(1, 16, 11), Json::nullValue);
    }
    EXPECT_THAT(takeLoaded(), ElementsAre("C011.plist", "jx1.plist"));
}

TEST_F(BattleEffectsTest, EveryTargetOfAnActionPreloadsItsEffectsAgain) {
    // Counts the log's lines about loading, because takeLoaded returns a set and would hide a file
    // that was loaded twice.
    const auto loads = [](const support::LogCapture& log, std::string_view file) {
        return std::ranges::count_if(log.lines, [file](const std::string& line) {
            return line.starts_with("effect plist") && line.ends_with(file);
        });
    };
    // Must exist before the first preload, whose lines it has to catch.
    support::LogCapture log;
    // Two of the three targets have content and the null one is skipped wherever it stands, so
    // each file is loaded twice.
    preloadFor(Sort::Area, effectOf(14, 0, 0), {Json::objectValue, Json::nullValue, Json::objectValue});
    preloadFor(Sort::Heal, effectOf(15, 0, 34), {Json::nullValue, Json::objectValue, Json::objectValue});
    // The first target is null here, and the second does not make up for it.
    preloadFor(Sort::Area, effectOf(0, 16, 0), {Json::nullValue, Json::objectValue});
    EXPECT_EQ(loads(log, "/A014.plist"), 2);
    EXPECT_EQ(loads(log, "/A015.plist"), 2);
    EXPECT_EQ(loads(log, "/C034.plist"), 2);
    EXPECT_EQ(loads(log, "/B016.plist"), 0) << "the sweep comes with the first target only";
}

TEST_F(BattleEffectsTest, ThePlainHitJumpsToItsPlaceInAHundredthOfASecond) {
    gameData.battleTimeUnit = 0.2f;
    // Nothing is preloaded in this test, so the pack with the hit's pictures is loaded by hand.
    GLRes::loadRes("res.effect.rzp");
    BattleEffects(*layer).GetNormalAtt(kScreenCentre, false);
    // Its second frame is due 0.22 s + 0.01 s + 0.2 s / 7 after the call.
    wait(0.25);
    EXPECT_TRUE(shows("被攻击效果1"));
    // The second frame is due after about 0.259 s. The waits look at 0.25 s and at about 0.267 s,
    // one on either side of it, so even a slightly longer jump would show.
    wait(1.0 / 60);
    EXPECT_TRUE(shows("被攻击效果2"));
}

TEST_F(BattleEffectsTest, ThePlainHitsShowAndLeave) {
    // Effect 24 takes its pictures from a sheet, which has to be loaded before GetEffeft24 is
    // called directly.
    preload(Sort::Attack, effectOf(0, 0, 24));
    BattleEffects(*layer).GetEffeft24(kScreenCentre);
    BattleEffects(*layer).GetNormalAtt(kScreenCentre, true);
    expect("被攻击效果3");
    expect("effectC_024_004");
    wait(1);
    EXPECT_THAT(layer->children(), IsEmpty());
}

}  // namespace
}  // namespace vaskor
