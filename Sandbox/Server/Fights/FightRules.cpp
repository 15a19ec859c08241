/*
 * Builds the enemies, prizes and star counts from which the kinds of fight are put together. The
 * enemies come out as waves of fighters, be they a stage's monsters, another player's team or a
 * single boss; which function a kind uses decides whether the fight's subject is read as a stage
 * or a player.
 */
#include "FightRules.h"

#include "Figures.h"
#include "Inventory.h"

namespace sandbox {
namespace {

/// The middle of the front row first.
constexpr std::array<int, kBoardPlaces> kMonsterPlaces{3, 1, 5, 9, 7, 11};
constexpr int kBossHealthPercent = 150;
constexpr int kLoneBossRounds = 5;
constexpr int kMostStars = 3;

Fighter monster(int kind, int level, int place) {
    Hero hero = makeHero(kind, level);
    hero.place = place;
    return {.hero = hero, .stats = statsOf(hero)};
}

}  // namespace

const Stage& stageOf(const Fight& fight) {
    return found(catalogue().findStage(fight.subject), "关卡不存在");
}

Prize prizeOf(const Stage& stage, Random& random) {
    return {.coin = stage.coin, .exp = stage.exp, .loot = roll(stage.drops, random)};
}

Opposition stageMonsters(const Context&, const Fight& fight) {
    const Stage& stage = stageOf(fight);
    Opposition opposition;
    for (const std::vector<int>& kinds : stage.waves) {
        Side& wave = opposition.waves.emplace_back();
        for (const int kind : kinds) {
            // The size before the push picks the place: the first monster gets 3, the second 1,
            // the third 5. A seventh would make at() throw.
            wave.push_back(monster(kind, stage.monsterLevel, kMonsterPlaces.at(wave.size())));
        }
    }
    Fighter& boss = opposition.waves.back().front();
    boss.boss = true;
    boss.stats.hp = boss.stats.hp * kBossHealthPercent / 100;
    return opposition;
}

Opposition playerTeam(const Context& context, const Fight& fight) {
    const Account& opponent = context.world.player(fight.subject);
    Side team;
    for (const Hero* hero : teamOf(opponent)) {
        team.push_back({.hero = *hero, .stats = battleStatsOf(opponent, *hero)});
        // Moves the copy from the player's even place to an odd one, such as 2 to 3, because the
        // simulation tells the sides apart by parity. The opponent's own hero stays put.
        team.back().hero.place += 1;
    }
    return {.waves = {team}, .formation = opponent.formation};
}

Opposition loneBoss(int heroKind, int level, int fullHealth, int health) {
    Fighter boss = monster(heroKind, level, kMonsterPlaces.front());
    boss.boss = true;
    boss.stats.hp = fullHealth;
    // With 400 of 1000 left, the boss enters with 600 wounds.
    boss.wounds = fullHealth - health;
    return {.waves = {{boss}}, .rounds = kLoneBossRounds, .flees = true};
}

int starsEarned(const Fight& fight) {
    int fallen = 0;
    for (const WaveOutcome& wave : fight.waves) fallen += wave.fallen;
    // Losses add up over the waves: one fallen gives 2 stars, two or more give 1.
    return fight.won() ? std::max(1, kMostStars - fallen) : 0;
}

}  // namespace sandbox
