/*
 * Plays one wave of a fight and writes its events, in order, into a JSON script. The wave works on
 * its own copies of both sides, and the parity of a fighter's place decides whose side it is on.
 * Each round lines up the living by speed, lets each choose a skill and turns it into damage,
 * healing or a buff. The outcome is read from the health left once a side has fallen or the rounds
 * have run out.
 */
#include "Simulation.h"

#include "Figures.h"
#include "JsonBuilders.h"

namespace sandbox {
namespace {

enum EntryType { kAction = 0, kRound = 1, kEnd = 2 };
enum DropType { kCoinDrop = 0, kHeroDrop = 1, kEquipmentDrop = 2, kFragmentDrop = 3 };

constexpr int kActiveSkillChance = 35;
constexpr int kPowerPerSkillLevel = 5;
constexpr int kCriticalPercent = 150;
constexpr int kSpreadPercent = 10;
constexpr int kPlacesPerRow = 6;  // counting both sides, whose positions alternate

using Targets = std::vector<Fighter*>;

// The pointers lead into the side itself, so changes through them last; they hold only while the
// side's vector is not resized.
Targets living(Side& side) {
    Targets fighters;
    for (Fighter& fighter : side) {
        if (fighter.health() > 0) fighters.push_back(&fighter);
    }
    return fighters;
}

template <typename Rank>
Targets firstBy(Targets targets, int count, Rank rank) {
    // The sort is stable, so equal ranks keep the order of the side and the result does not vary
    // between runs.
    std::ranges::stable_sort(targets, {}, [&](const Fighter* target) { return rank(*target); });
    if (std::ssize(targets) > count) targets.resize(count);
    return targets;
}

/// The front row shields the back row; within a row, the nearest comes first.
Targets victimsOf(const Fighter& actor, Side& foes, int count) {
    // Facing places share a column: 2 and 3 both give 1. For an actor at 2 and foes at 1, 3 and 9,
    // the ranks are (0,1), (0,0) and (1,0), so the order is 3, 1, 9.
    const auto column = [](const Fighter& fighter) { return fighter.hero.place % kPlacesPerRow / 2; };
    return firstBy(living(foes), count, [&](const Fighter& foe) {
        return std::pair(foe.hero.place / kPlacesPerRow, std::abs(column(foe) - column(actor)));
    });
}

Targets mostWounded(Side& side, int count) {
    Targets wounded = living(side);
    // Leaving out the unhurt lets isUseful take an empty result to mean that a healing skill would
    // be wasted.
    std::erase_if(wounded, [](const Fighter* fighter) { return fighter->wounds == 0; });
    return firstBy(wounded, count, [](const Fighter& fighter) { return -fighter.wounds; });
}

Json::Value dropJson(const Reward& drop) {
    switch (drop.kind) {
        case RewardKind::Coin: return object({{"type", kCoinDrop}, {"gold", drop.count}});
        case RewardKind::Hero: return object({{"type", kHeroDrop}});
        case RewardKind::Fragment: return object({{"type", kFragmentDrop}});
        default: return object({{"type", kEquipmentDrop}});
    }
}

/// Written after the change of health.
Json::Value targetJson(const Fighter& target, int amount, bool critical) {
    const bool dies = target.health() == 0;
    Json::Value json = object({
        {"pos", target.hero.place},
        {"hp", target.stats.hp},
        {"surplus_hp", target.health()},
        {"val", amount},
        {"iscrit", critical},
        {"die", dies ? 1 : 0},
    });
    // The key "drop" exists only for a death that leaves something; append turns the missing value
    // into an array.
    if (dies && target.drop) json["drop"].append(dropJson(*target.drop));
    return json;
}

Json::Value wound(Fighter& target, int damage, bool critical) {
    // Wounds stop at the health that is left, while the script shows the full blow: 50 damage on
    // 30 health adds 30 wounds and reports 50. Without the cap, health would fall below zero and
    // distort the damage total.
    target.wounds += std::min(damage, target.health());
    return targetJson(target, damage, critical);
}

int healthOf(const Side& side) {
    int health = 0;
    for (const Fighter& fighter : side) health += fighter.health();
    return health;
}

const Skill& normalSkillOf(const Fighter& fighter) {
    return catalogue().skills.get(kindOf(fighter.hero).normalSkill);
}

class Wave {
public:
    Wave(Side heroes, Side enemies, Random& random)
        : heroes_(std::move(heroes)), enemies_(std::move(enemies)), random_(random) {}

    WaveReport play(int rounds) {
        // Taken before the ambush as the base for the damage, which is thus net: what the enemies
        // heal back does not count.
        const int enemyHealth = healthOf(enemies_);
        springAmbush();
        // An ambush can decide the wave, and then no round is played. If the rounds run out with
        // an enemy still standing, the wave is not won.
        for (int round = 1; round <= rounds && !decided(); ++round) playRound(round);
        const WaveOutcome outcome{
            .won = living(enemies_).empty(),
            .fallen = static_cast<int>(heroes_.size() - living(heroes_).size()),
            .damage = enemyHealth - healthOf(enemies_),
        };
        script_.append(object({{"type", kEnd}, {"state", outcome.won}}));
        return {outcome, std::move(script_)};
    }

private:
    bool decided() { return living(heroes_).empty() || living(enemies_).empty(); }
    // Heroes must stand on even places and enemies on odd ones; a fighter on the wrong parity
    // would strike its own side.
    Side& sideOf(const Fighter& fighter) { return fighter.hero.place % 2 == 0 ? heroes_ : enemies_; }
    Side& foesOf(const Fighter& fighter) { return fighter.hero.place % 2 == 0 ? enemies_ : heroes_; }

    void springAmbush() {
        Json::Value targets;
        for (Fighter& hero : heroes_) {
            // A blow of exactly the remaining health always kills. The script credits all of these
            // to the first enemy's normal skill, as one action.
            if (hero.ambushed) targets.append(wound(hero, hero.health(), true));
        }
        if (!targets.empty()) record(enemies_.at(0), normalSkillOf(enemies_.at(0)), targets);
    }

    void playRound(int round) {
        script_.append(object({{"type", kRound}, {"bout", round}}));
        // Heroes are listed first, and the stable sort keeps them ahead of enemies of equal speed.
        // Speed comes from the hero's kind, so a buff does not change the order.
        Targets actors = living(heroes_);
        std::ranges::copy(living(enemies_), std::back_inserter(actors));
        std::ranges::stable_sort(actors, {}, [](const Fighter* actor) { return -kindOf(actor->hero).speed; });
        for (Fighter* actor : actors) {
            // The line-up dates from the start of the round, so an actor may have fallen since, or
            // the wave may be over.
            if (actor->health() > 0 && !decided()) act(*actor, chooseSkill(*actor));
        }
    }

    const Skill& chooseSkill(const Fighter& actor) {
        const Skill* active = catalogue().skills.find(kindOf(actor.hero).activeSkill);
        // The chance is rolled last, only for a fighter whose active skill exists and would do
        // something now; otherwise the normal skill is used.
        return active && isUseful(actor, *active) && random_.chance(kActiveSkillChance)
                   ? *active
                   : normalSkillOf(actor);
    }

    bool isUseful(const Fighter& actor, const Skill& skill) {
        if (skill.action == SkillAction::Heal) return !mostWounded(sideOf(actor), 1).empty();
        return skill.action == SkillAction::Damage || !buffers_.contains(actor.hero.place);
    }

    void act(const Fighter& actor, const Skill& skill) {
        Json::Value targets(Json::arrayValue);
        if (skill.action == SkillAction::Damage) {
            for (Fighter* foe : victimsOf(actor, foesOf(actor), skill.targets)) {
                targets.append(strike(actor, skill, *foe));
            }
        } else if (skill.action == SkillAction::Heal) {
            for (Fighter* patient : mostWounded(sideOf(actor), skill.targets)) {
                // Capped at the patient's wounds, so health never rises above its full value and
                // the script shows what was really healed.
                const int amount = std::min(forceOf(actor, skill), patient->wounds);
                patient->wounds -= amount;
                targets.append(targetJson(*patient, amount, false));
            }
        } else {
            // Marks the caster by place, so isUseful refuses the skill from now on. The bonus goes
            // to the living comrades, the caster included, and lasts for the rest of the wave; the
            // script's target list stays empty.
            buffers_.insert(actor.hero.place);
            for (Fighter* comrade : living(sideOf(actor)))
                comrade->stats = boosted(comrade->stats, skill.bonus);
        }
        record(actor, skill, std::move(targets));
    }

    int forceOf(const Fighter& actor, const Skill& skill) {
        // Only the active skill gains from training, and level 1 adds nothing. With attack 200,
        // power 120 and level 3, the force is 200 * (120 + 5 * 2) / 100 = 260, and a roll of 90
        // percent makes it 234.
        const int training = skill.slot == SkillSlot::Active ? actor.hero.activeSkillLevel - 1 : 0;
        const int force = actor.stats.attack * (skill.power + kPowerPerSkillLevel * training) / 100;
        return std::max(1, force * random_.between(100 - kSpreadPercent, 100 + kSpreadPercent) / 100);
    }

    Json::Value strike(const Fighter& actor, const Skill& skill, Fighter& foe) {
        // Hit 95 against avoid 15 leaves a chance of 80. A miss is still written, as a blow of 0.
        if (!random_.chance(actor.stats.hit - foe.stats.avoid)) return wound(foe, 0, false);
        const bool magic = kindOf(actor.hero).type == "法师型";
        const int defence = magic ? foe.stats.magicDef : foe.stats.phyDef;
        const bool critical = random_.chance(actor.stats.crit);
        // The percentage stays multiplied in until the division below, so less is lost to
        // rounding. Force 260 against defence 160 gives 26000 / 260 = 100, or 39000 / 260 = 150
        // for a critical hit; even the best defence lets 1 through.
        const int force = forceOf(actor, skill) * (critical ? kCriticalPercent : 100);
        return wound(foe, std::max(1, force / (100 + defence)), critical);
    }

    void record(const Fighter& actor, const Skill& skill, Json::Value targets) {
        const SkillEffect& effect = skill.effect;
        script_.append(object({
            {"type", kAction},
            {"attack_src_pos", actor.hero.place},
            {"attack_stype", static_cast<int>(skill.action)},
            {"attack_effect",
             object({{"myself", effect.myself}, {"bullet", effect.bullet}, {"adv", effect.adv}})},
            {"attack_all", skill.targets == kBoardPlaces},
            {"attack_target", std::move(targets)},
        }));
    }

    Side heroes_;
    Side enemies_;
    Random& random_;
    /// The places of those who have cast their buff, which each does once in a wave.
    std::set<int> buffers_;
    Json::Value script_;
};

}  // namespace

// Both sides come by value, so the caller's fighters keep their wounds and stats as they were. The
// Wave serves for one play, which moves its script out.
WaveReport simulateWave(Side heroes, Side enemies, int rounds, Random& random) {
    return Wave(std::move(heroes), std::move(enemies), random).play(rounds);
}

}  // namespace sandbox
