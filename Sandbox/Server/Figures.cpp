/*
 * Derives limits, prices, combat values and stage progress from an account and the catalogue
 * without storing results, so a change to either shows at the next call. Combat values build up in
 * layers: statsOf gives the own numbers of a hero or a piece, battleStatsOf adds equipment, suit
 * and formation and then applies the skills, and fightValueOf sums the outcome over teamOf. Stage
 * progress rests on the keys of account.stars, walked in catalogue order. The pointers and
 * references handed out point into the account or the catalogue, so they must not outlive a change
 * there.
 */
#include "Figures.h"

namespace sandbox {
namespace {

// Multiplies before it divides, so the fraction is cut only once: 57 raised by 25 percent is 7125
// / 100 = 71.
int raised(int value, int percent) {
    return value * (100 + percent) / 100;
}

Stats scaled(const Stats& stats, int percent) {
    Stats result = stats;
    std::apply([percent](auto&... value) { ((value = raised(value, percent)), ...); }, result.fields());
    return result;
}

Stats equipmentBonus(const Account& account, const Hero& hero) {
    Stats bonus;
    // Filled by slot, with 0 left for a slot without a piece, because a suit counts only when its
    // whole array matches. Strengthening raises the piece's own bonus but not the suit's.
    std::array<int, kEquipmentSlots> kinds{};
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        if (const Equipment* piece = findById(account.equipment, hero.worn[slot])) {
            bonus = bonus + statsOf(*piece);
            kinds[slot] = piece->kind;
        }
    }
    for (const Suit& suit : catalogue().suits) {
        if (suit.pieces == kinds) bonus = bonus + suit.bonus;
    }
    return bonus;
}

Stats formationBonus(const Account& account, const Hero& hero) {
    const Formation* formation = catalogue().formations.find(account.formation);
    if (!formation || !hero.inTeam()) return {};
    const int level = formationLevel(account, formation->id);
    // The player's places are even, so halving 0, 2 and 4 gives the indices 0, 1 and 2.
    const bool suitsPlace = formation->places.at(hero.place / 2) == kindOf(hero).element;
    // At level 3 a bonus of 10 becomes 30, and on a place with the wanted element 30 percent more,
    // which is 39.
    return scaled(formation->bonus * level, suitsPlace ? formationRate(level) : 0);
}

Stats skillBonus(int skillId) {
    const Skill* skill = catalogue().skills.find(skillId);
    return skill ? skill->bonus : Stats{};
}

}  // namespace

Limits limitsOf(const Account& account) {
    const int level = account.level;
    return {
        .exp = 40 + 20 * level + level * level,
        .stamina = 59 + level,
        .warWill = 49 + level,
        .leadership = 20 + level,
        .heroes = 39 + level + account.boughtHeroPlaces,
        .equipment = 40 + level / 2 + account.boughtEquipmentPlaces,
        .friends = 10 + level / 2,
    };
}

const VipLevel& vipOf(const Account& account) {
    const VipLevel* reached = &catalogue().vip.front();
    for (const VipLevel& level : catalogue().vip) {
        // There is no early exit: the last row whose sum is met wins, so the rows must rise by
        // rmb. The first row serves whoever meets none.
        if (account.payments.totalRmb >= level.rmb) reached = &level;
    }
    return *reached;
}

int arenaChallengesLeft(const Account& account) {
    return catalogue().settings.arenaChallenges + account.daily.arenaBuys - account.daily.arenaFights;
}

const HeroKind& kindOf(const Hero& hero) {
    return catalogue().heroes.get(hero.kind);
}

const Rarity& rarityOf(const Hero& hero) {
    return catalogue().rarities.get(hero.rarity);
}

const EquipmentKind& kindOf(const Equipment& piece) {
    return catalogue().equipment.get(piece.kind);
}

Hero makeHero(int kind, int level) {
    const HeroKind& row = catalogue().heroes.get(kind);
    return {.kind = kind, .rarity = row.rarity, .level = level, .leaderSkill = row.leaderSkill};
}

int maxLevelOf(const Hero& hero) {
    return rarityOf(hero).levelLimit + kLevelsPerBreak * hero.breaks;
}

int foodExpOf(const Hero& hero) {
    const int material = kindOf(hero).foodExp;
    // A kind without its own value falls back on its rarity. Each level above the first adds 10
    // percent: 200 at level 6 gives 300.
    return raised(material > 0 ? material : rarityOf(hero).foodExp, 10 * (hero.level - 1));
}

int sellPriceOf(const Hero& hero) {
    return raised(rarityOf(hero).sellPrice, 10 * (hero.level - 1));
}

Stats statsOf(const Hero& hero) {
    // In single precision and in this order, so that it truncates where the client does.
    const float growth = static_cast<float>(hero.level) * static_cast<float>(rarityOf(hero).growth);
    const auto grown = [growth](float base) {
        const float gain = growth * base;
        return static_cast<int>(base + gain);
    };
    // Only health and attack grow, and level 1 already adds one share: with a growth of 0.5 a base
    // of 100 becomes 150.
    Stats stats = kindOf(hero).stats;
    stats.hp = grown(static_cast<float>(stats.hp));
    stats.attack = grown(static_cast<float>(stats.attack));
    return stats;
}

Stats statsOf(const Equipment& piece) {
    return scaled(kindOf(piece).stats, 10 * piece.strengthening);
}

Stats boosted(const Stats& stats, const Stats& bonus) {
    return {
        .hp = raised(stats.hp, bonus.hp),
        .attack = raised(stats.attack, bonus.attack),
        .phyDef = raised(stats.phyDef, bonus.phyDef),
        .magicDef = raised(stats.magicDef, bonus.magicDef),
        .hit = stats.hit + bonus.hit,
        .avoid = stats.avoid + bonus.avoid,
        .crit = stats.crit + bonus.crit,
    };
}

// Flat amounts are summed first, then the percentages of both skills are added together instead of
// compounding. Own 100, equipment 20 and formation 30 make 150; a passive of 10 and a leader skill
// of 5 at level 2 raise that by 20 percent to 180.
Stats battleStatsOf(const Account& account, const Hero& hero) {
    const Hero& leader = leaderOf(account);
    return boosted(
        statsOf(hero) + equipmentBonus(account, hero) + formationBonus(account, hero),
        skillBonus(kindOf(hero).passiveSkill) + skillBonus(leader.leaderSkill) * leader.leaderSkillLevel);
}

int formationRate(int level) {
    return 10 * level;
}

std::array<int, kStoneKinds> formationPrice(const Formation& formation, int level) {
    std::array stones = formation.stones;
    for (int& count : stones) count *= level;
    return stones;
}

int formationLevel(const Account& account, int formation) {
    return account.formationLevels.contains(formation) ? account.formationLevels.at(formation) : 0;
}

const Hero& leaderOf(const Account& account) {
    const Hero* leader = findById(account.heroes, account.leader);
    if (!leader) throw std::logic_error("player " + std::to_string(account.id) + " has no leader");
    return *leader;
}

std::vector<const Hero*> teamOf(const Account& account) {
    std::vector<const Hero*> team{&leaderOf(account)};
    for (const Hero& hero : account.heroes) {
        // The leader is already in front, whether or not it holds a place, so it is skipped here
        // to keep it from counting twice.
        if (hero.inTeam() && hero.id != account.leader) team.push_back(&hero);
    }
    return team;
}

int fightValueOf(const Account& account) {
    int value = 0;
    for (const Hero* hero : teamOf(account)) {
        const Stats stats = battleStatsOf(account, *hero);
        value += stats.attack + stats.hp / 4 + stats.phyDef + stats.magicDef;
    }
    return value;
}

const Hero* wearerOf(const Account& account, const Equipment& piece) {
    const int slot = kindOf(piece).slot;
    // A piece with id 0 would match a slot that holds 0, so a caller with such a piece must test
    // the id first.
    const auto wearer =
        std::ranges::find_if(account.heroes, [&](const Hero& hero) { return hero.worn[slot] == piece.id; });
    return wearer == account.heroes.end() ? nullptr : &*wearer;
}

int countOf(const std::vector<Stack>& stacks, int kind) {
    const auto stack = std::ranges::find(stacks, kind, &Stack::kind);
    return stack == stacks.end() ? 0 : stack->count;
}

const Stage* stageAfter(const Table<Area>& areas, int stageId) {
    bool passed = false;
    for (const Area& area : areas) {
        for (const Stage& stage : area.stages) {
            if (passed) return &stage;
            // The flag outlives the inner loop, which carries the search over an area's border. An
            // unknown id never sets it and ends in null, like the last stage.
            passed = stage.id == stageId;
        }
    }
    return nullptr;
}

bool hasReached(const Account& account, const Table<Area>& areas, int stageId) {
    const Stage* stage = &areas.front().stages.front();
    // Stops at the wanted stage or at the first one without stars. With stages 1, 2, 3 and stars
    // for 1 only, stage 2 is reached, while the walk for 3 ends at 2 and fails.
    while (stage && stage->id != stageId && account.stars.contains(stage->id)) {
        stage = stageAfter(areas, stage->id);
    }
    return stage && stage->id == stageId;
}

}  // namespace sandbox
