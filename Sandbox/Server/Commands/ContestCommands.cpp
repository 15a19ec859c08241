// The contests: the list of activities, the arena and the world boss.
#include <span>

#include "CommandTable.h"
#include "Fights/FightRules.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"
#include "WorldBoss.h"

namespace sandbox {
namespace {

// Answers for the activities, and gives the arena and the boss the three functions that the fight
// commands call: one admits a fight, one supplies its enemies, one settles it. The arena works on
// a shared ladder of player ids, best first, where beating a better-placed opponent swaps the two.
// The boss works on one shared round, a list of hits from which health and ranking are worked out
// anew each time. A slain round takes no more hits and gives way to a fresh one when the next is
// due.
Json::Value listActivities(Context& context) {
    return object({{"activity_data", activitiesJson(context.account)}});
}

// The arena

constexpr int kArenaOpenLevel = 20;
constexpr int kChampionsOffered = 3;
constexpr int kBetterOffered = 4;
constexpr int kWorseOffered = 2;
constexpr int kExploitForWin = 20;
constexpr int kExploitForLoss = 5;

void requireArenaLevel(const Account& account) {
    if (account.level < kArenaOpenLevel) refuse(Code::ArenaNotice, "擂台20级开启");
}

std::string titleOf(const Account& account) {
    std::string name;
    for (const ArenaTitle& title : catalogue().settings.arenaTitles) {
        // The last title within reach wins, so the list must run from low to high exploit. With
        // thresholds of 0, 100 and 300, an exploit of 150 gives the second title; below the first
        // threshold the name stays empty.
        if (title.exploit <= account.arena.exploit) name = title.name;
    }
    return name;
}

Json::Value opponentJson(const Account& viewer, const Account& other, int rank) {
    const Hero& leader = leaderOf(other);
    const HeroKind& kind = kindOf(leader);
    return object({
        {"id", rank},
        {"player_id", text(other.id)},
        {"player_nickname", other.nickname},
        {"player_level", other.level},
        {"player_fight_val", fightValueOf(other)},
        {"vip_level", vipOf(other).id},
        {"hero_id", text(leader.id)},
        {"hero_uncommon", text(leader.rarity)},
        {"hero_level", leader.level},
        {"hero_attack", statsOf(leader).attack},
        {"hero_name", kind.name},
        {"hero_type", kind.type},
        {"filesign", kind.sign},
        {"five_e", kind.element},
        {"ranking", rank},
        {"player_win_time", other.arena.wins},
        {"player_lose_time", other.arena.losses},
        {"pvp_fight_val", fightValueOf(other)},
        {"pvp_fight_title", titleOf(other)},
        {"enemy", viewer.arena.beatenBy.contains(other.id)},
    });
}

Json::Value listOpponents(Context& context) {
    const Account& account = context.account;
    requireArenaLevel(account);
    const std::vector<int>& ladder = context.world.arenaLadder;
    const int own = context.world.rankOf(account);
    Json::Value opponents(Json::arrayValue);
    // The worst rank first, because the client stacks its rows upward.
    for (int rank = std::min(own + kWorseOffered, static_cast<int>(ladder.size())); rank >= 1; --rank) {
        // The first three ranks, the four above the player and the two below are offered. At rank
        // 10 on a long ladder the list is 12, 11, 9, 8, 7, 6, 3, 2, 1; at rank 2 the groups
        // overlap and it is 4, 3, 1.
        if (rank == own || (rank > kChampionsOffered && rank < own - kBetterOffered)) continue;
        opponents.append(opponentJson(account, context.world.player(ladder[rank - 1]), rank));
    }
    return object({
        {"player_data", object({{"ranking", own}, {"fight_val", fightValueOf(account)}})},
        {"pvp_data", std::move(opponents)},
    });
}

void buyChallenge(Account& account) {
    // One is left when the answer to an earlier purchase was lost.
    if (arenaChallengesLeft(account) > 0) return;
    // The purchase is counted before the comparison: a limit of 2 lets the second through and
    // refuses the third before any ingots are spent.
    require(++account.daily.arenaBuys <= vipOf(account).arenaBuys,
            "今日购买次数已用完,提升VIP等级可以增加次数");
    spend(account, Currency::Ingot, catalogue().settings.prices.arenaChallenge);
}

void admitToArena(Context& context, Fight& fight) {
    Account& account = context.account;
    requireArenaLevel(account);
    require(fight.subject != account.id, "不能挑战自己");
    require(arenaChallengesLeft(account) > 0, "今日挑战次数已用完");
    // The challenge is used up on admission, so a fight left unfinished still counts. A first wave
    // that beginFight recognises as a repeat doesn't come through here again.
    ++account.daily.arenaFights;
}

Json::Value settleArena(Context& context, Fight& fight) {
    Account& account = context.account;
    Account& opponent = context.world.player(fight.subject);
    Account& winner = fight.won() ? account : opponent;
    Account& loser = fight.won() ? opponent : account;
    ++winner.arena.wins;
    ++loser.arena.losses;
    // beatenBy holds the opponents who won the latest meeting: a win strikes the loser off the
    // winner's list, and a loss puts the winner on the loser's. opponentJson marks them as
    // enemies.
    winner.arena.beatenBy.erase(loser.id);
    loser.arena.beatenBy.insert(winner.id);

    const int own = context.world.rankOf(account);
    const int theirs = context.world.rankOf(opponent);
    std::vector<int>& ladder = context.world.arenaLadder;
    // From rank 10 a win over rank 7 puts the player at 7 and the opponent at 10, while 8 and 9
    // stay. A loss, or a win over a worse rank, moves nobody.
    if (fight.won() && theirs < own) std::swap(ladder.at(own - 1), ladder.at(theirs - 1));

    const int before = account.arena.exploit;
    account.arena.exploit += fight.won() ? kExploitForWin : kExploitForLoss;
    recordDeed(account, Goal::ArenaFights);
    return object({{"player_data", object({{"before_val", before}, {"after_val", account.arena.exploit}})}});
}

// The world boss

constexpr int kBossLevel = 50;
constexpr int kComputerDamagePerLevel = 400;
constexpr std::size_t kHitsShown = 20;
constexpr std::size_t kAttackersShown = 10;

struct Attacker {
    int player = 0;
    int damage = 0;
    int rank = 0;
};

/// The most damage first.
std::vector<Attacker> rankingOf(const BossRound& round) {
    std::map<int, int> damage;
    for (const BossHit& hit : round.hits) damage[hit.player] += hit.damage;
    std::vector<Attacker> ranking;
    ranking.reserve(damage.size());
    for (const auto& [player, total] : damage) ranking.push_back({player, total});
    // The map hands over the players by ascending id and the sort is stable, so equal damage ranks
    // the lower id first. Totals of 300, 500 and 300 for players 5, 9 and 12 give the order 9, 5,
    // 12 with ranks 1, 2 and 3.
    std::ranges::stable_sort(ranking, std::greater{}, &Attacker::damage);
    int rank = 0;
    for (Attacker& attacker : ranking) attacker.rank = ++rank;
    return ranking;
}

std::optional<Attacker> attackerOf(const BossRound& round, int player) {
    for (const Attacker& attacker : rankingOf(round)) {
        if (attacker.player == player) return attacker;
    }
    return std::nullopt;
}

int healthOf(const BossRound& round) {
    int health = catalogue().boss.hp;
    for (const BossHit& hit : round.hits) health -= hit.damage;
    return health;
}

Prize prizeForRank(int rank) {
    // Whole division: of 10000 coins, rank 3 gets 3333. The rank must be at least 1, as rankingOf
    // numbers it.
    return {.coin = catalogue().boss.coin / rank, .exp = catalogue().boss.exp / rank};
}

Prize prizeForFinalBlow() {
    return prizeForRank(1);
}

/// Begins a new round when one is due. The computer players that are old enough strike first.
BossRound& currentRound(Context& context) {
    BossRound& round = context.world.boss;
    // A slain round is kept for its ranking until the phase turns live again; then its hits, rests
    // and time of death go together.
    if (round.slainAt && phaseOf(round, context.now) == BossPhase::Live) round = {};
    // Hits also mark a round as begun, which keeps the computer players from striking twice.
    if (!round.hits.empty()) return round;
    for (const auto& [id, other] : context.world.accounts) {
        if (other.computer && other.level >= kBossOpenLevel) {
            round.hits.push_back(
                {id, other.level * kComputerDamagePerLevel + context.random.between(0, 999)});
        }
    }
    return round;
}

BossRound& liveRound(Context& context) {
    require(context.account.level >= kBossOpenLevel, "等级不足");
    BossRound& round = currentRound(context);
    require(!round.slainAt, "BOSS已被击败");
    return round;
}

int secondsOfRest(const Context& context) {
    const auto& rests = context.world.boss.restsUntil;
    const auto rest = rests.find(context.account.id);
    // No entry means no rest, and one that has run out counts as 0: a rest until 1000 leaves 30 at
    // 970 and 0 at 1010.
    return rest == rests.end() ? 0 : static_cast<int>(std::max<Time>(rest->second - context.now, 0));
}

Json::Value liveJson(const Context& context, const BossRound& round) {
    const int damage = attackerOf(round, context.account.id).value_or(Attacker{}).damage;
    const auto recent = std::span(round.hits).last(std::min(round.hits.size(), kHitsShown));
    const auto hitJson = [&](const BossHit& hit) {
        return object({{"hp", hit.damage}, {"player_name", context.world.player(hit.player).nickname}});
    };
    return object({
        {"fight_hp", damage},
        {"fight_rate", 100.0 * damage / catalogue().boss.hp},
        {"fight_delay", secondsOfRest(context)},
        {"fight_list", arrayOf(recent, hitJson)},
    });
}

Json::Value rankingJson(const Context& context, const BossRound& round) {
    const auto attackerJson = [&](const std::optional<Attacker>& attacker) {
        if (!attacker) return Json::Value();
        return object({{"pos", attacker->rank},
                       {"player_name", context.world.player(attacker->player).nickname},
                       {"attack_val", attacker->damage}});
    };
    // No hit is added once the round is slain, so the last one is then the final blow. The list
    // must not be empty here.
    const int slayer = round.hits.back().player;
    const auto own = attackerOf(round, context.account.id);
    const Prize forRank = own ? prizeForRank(own->rank) : Prize{};
    const Prize forBlow = slayer == context.account.id ? prizeForFinalBlow() : Prize{};
    std::vector<Attacker> best = rankingOf(round);
    best.resize(std::min(best.size(), kAttackersShown));
    return object({
        {"player_info", attackerJson(own)},
        {"last_attack_info", attackerJson(attackerOf(round, slayer))},
        {"top10_info", arrayOf(best, attackerJson)},
        {"reward_kill_coin", forRank.coin},
        {"reward_kill_exp", forRank.exp},
        {"reward_fill_coin", forBlow.coin},
        {"reward_fill_exp", forBlow.exp},
    });
}

Json::Value bossState(Context& context) {
    require(context.request.number("boss_id") == catalogue().boss.id, "BOSS不存在");
    // Asking for the state can itself begin a round, so the round is fetched before its phase is
    // judged.
    const BossRound& round = currentRound(context);
    const BossPhase phase = phaseOf(round, context.now);
    Json::Value answer;
    switch (phase) {
        case BossPhase::Countdown:
            answer["open_sec"] = static_cast<int>(nextOpening(round) - context.now);
            break;
        case BossPhase::Live: answer = liveJson(context, round); break;
        case BossPhase::Ranking: answer = rankingJson(context, round); break;
    }
    const HeroKind& kind = catalogue().heroes.get(catalogue().boss.hero);
    answer["over"] = static_cast<int>(phase);
    answer["boss_data"] = with(bossJson(), {{"hp", healthOf(round)},
                                            {"max_hp", catalogue().boss.hp},
                                            {"type", kind.type},
                                            {"five_e", kind.element},
                                            {"break_level_times", 0}});
    return answer;
}

void buyRevive(Context& context) {
    BossRound& round = liveRound(context);
    // A request repeated because its answer was lost finds the rest gone and costs nothing.
    if (secondsOfRest(context) == 0) return;
    spend(context.account, Currency::Ingot, catalogue().settings.prices.bossRevive);
    round.restsUntil.erase(context.account.id);
}

void admitToBoss(Context& context, Fight& fight) {
    require(fight.subject == catalogue().boss.id, "BOSS不存在");
    // Called for its checks, and to have the round begun before theBoss reads it straight from the
    // world.
    liveRound(context);
    require(secondsOfRest(context) == 0, "休息中,请稍后再战");
}

Opposition theBoss(const Context& context, const Fight&) {
    const WorldBoss& boss = catalogue().boss;
    // Others may bring the boss down while this fight is running; a health of at least 1 leaves
    // something to fight, and settleBoss counts what was really left.
    return loneBoss(boss.hero, kBossLevel, boss.hp, std::max(1, healthOf(context.world.boss)));
}

void endRound(Context& context, BossRound& round) {
    round.slainAt = context.now;
    const auto payOut = [](Account& account, const Prize& prize) {
        earn(account, Currency::Coin, prize.coin);
        gainExp(account, prize.exp);
    };
    // The slayer is paid for the blow and again for the rank: with 1000 coins at stake, rank 2
    // brings 1000 + 500.
    payOut(context.account, prizeForFinalBlow());
    for (const Attacker& attacker : rankingOf(round)) {
        Account& account = context.world.player(attacker.player);
        // All who struck are paid, not just the player of this request. Computer players get
        // nothing but keep their ranks, which lowers the prizes of those below them.
        if (!account.computer) payOut(account, prizeForRank(attacker.rank));
    }
}

Json::Value settleBoss(Context& context, Fight& fight) {
    constexpr int kDamagePerCoin = 10;
    constexpr int kDamagePerExp = 500;
    BossRound& round = currentRound(context);
    // The hit is cut to the health left, so a killing blow brings it to exactly 0, as the test
    // below expects. With 500 left, a hit of 800 counts as 500 and pays 50 coins and 1 exp.
    const int damage = std::min(fight.waves.back().damage, healthOf(round));
    // The fight commands clear the prize of a lost fight before this call and pay out after it, so
    // a prize set here is paid even when the boss survives.
    fight.prize = {.coin = damage / kDamagePerCoin, .exp = damage / kDamagePerExp};
    recordDeed(context.account, Goal::BossFights);
    // A slain round has no health left, so damage and prize are already 0. Returning here keeps
    // the late hit from passing for the final blow.
    if (round.slainAt) return object();  // somebody else was quicker

    round.hits.push_back({context.account.id, damage});
    round.restsUntil[context.account.id] = context.now + kBossRestSeconds;
    if (healthOf(round) == 0) endRound(context, round);
    return object();
}

/// The "type" of a fight bought with ingots.
enum Purchase { kArenaChallenge = 11, kBossRevive = 12 };

Json::Value buyFight(Context& context) {
    // The bounds leave just two values, so the other branch is the revive.
    if (context.request.number("type", kArenaChallenge, kBossRevive) == kArenaChallenge) {
        buyChallenge(context.account);
    } else {
        buyRevive(context);
    }
    return object({{"player_data", playerJson(context)}});
}

}  // namespace

FightRules arenaFight() {
    return {admitToArena, playerTeam, settleArena};
}

FightRules worldBossFight() {
    return {admitToBoss, theBoss, settleBoss};
}

CommandFamily contestCommands() {
    return {{"10024", listOpponents}, {"10051", listActivities}, {"10058", buyFight}, {"10072", bossState}};
}

}  // namespace sandbox
