// The three commands of every fight: a wave, a revive and the result. Fights/FightRules.h has what differs
// between the kinds.
#include "CommandTable.h"
#include "Fights/FightRules.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"
#include "Serialisation.h"
#include "WorldKeeper.h"

namespace sandbox {
namespace {

constexpr int kFirstWaveArea = 101;
constexpr int kLastWaveArea = 199;
constexpr int kLastPosition = 2 * kBoardPlaces - 1;
constexpr int kLargestSeed = 1'000'000'000;
constexpr int kRevivePriceStep = 1000;
constexpr int kPointsForFriend = 10;
constexpr int kPointsForStranger = 5;

/// The "fight_type" of a request that names no stage.
enum ContestType { kWayfarer = 0, kArena = 2, kWorldBoss = 3, kGate = 4, kDuel = 5 };
/// The "type" of an entry of "battle_array".
enum EntryType { kDead = -1, kOwnHero = 0, kAlly = 1 };

Fight requestedStageFight(const Request& request) {
    const int stage = request.number("dup_id");
    const int area = found(catalogue().findAreaOfStage(stage), "关卡不存在").id;
    if (catalogue().exploration.find(area)) return {.kind = FightKind::Exploration, .subject = stage};
    return {
        .kind = catalogue().activities.find(area) ? FightKind::Activity : FightKind::Battlefield,
        .subject = stage,
        .ally = std::max(0, request.number("help_fight_player_id")),
    };
}

Fight requestedFight(const Request& request) {
    if (request.has("dup_main_id")) return requestedStageFight(request);
    switch (request.number("fight_type")) {
        case kWayfarer: return {.kind = FightKind::Wayfarer, .subject = request.number("boss_id")};
        case kArena: return {.kind = FightKind::Arena, .subject = request.number("fight_player_id")};
        case kWorldBoss: return {.kind = FightKind::WorldBoss, .subject = request.number("boss_id")};
        case kGate: return {.kind = FightKind::Gate, .subject = request.number("boss_id")};
        case kDuel: return {.kind = FightKind::Duel, .subject = request.number("fight_player_id")};
        default: refuse("战斗类型错误");
    }
}

/// Whether the player asks again for a first wave whose answer may never have arrived. A client that has
/// asked for a later wave or bought a revive had it, so its next first wave begins a new fight.
bool repeats(const Fight& requested, const std::optional<Fight>& pending) {
    return pending && pending->result.empty() && pending->waves.size() == 1 && pending->revives == 0 &&
           !pending->laterWaveAsked && pending->kind == requested.kind &&
           pending->subject == requested.subject;
}

void beginFight(Context& context) {
    Account& account = context.account;
    Fight fight = requestedFight(context.request);
    require(fight.ally != account.id, "不能邀请自己助战");
    if (repeats(fight, account.fight)) {
        account.fight->ally = fight.ally;
        return;
    }
    fight.seed = context.random.between(0, kLargestSeed);
    fight.ambushes = std::exchange(account.ambushes, {});
    rulesOf(fight.kind).admit(context, fight);
    account.fight = std::move(fight);
}

Fight& runningFight(Account& account) {
    require(account.fight && account.fight->result.empty(), "没有进行中的战斗");
    return *account.fight;
}

Fighter fighterAt(int place, const Account& owner, Hero hero) {
    hero.place = place;
    return {.hero = hero, .stats = battleStatsOf(owner, hero)};
}

// Who is dead is the client's word, because an automatic fight revives for free. The arrangement holds for
// this wave only: no answer of a fight could tell the client's hero records of new places.
Side requestedHeroes(Context& context, const Fight& fight) {
    Side heroes;
    std::set<int> places;
    std::set<int> ids;
    for (const Request& entry : context.request.list("battle_array")) {
        const int type = entry.number("type", kDead, kAlly);
        const int place = entry.number("pos", 0, kLastPosition);
        const int id = type == kAlly ? 0 : entry.number("hero_id");
        require(place % 2 == 0 && places.insert(place).second && ids.insert(id).second, "阵型错误");
        if (type == kOwnHero) {
            const Hero& hero = ownedHero(context.account, id);
            require(hero.inTeam(), "该英雄不在队伍中");
            heroes.push_back(fighterAt(place, context.account, hero));
        } else if (type == kAlly && fight.ally != 0) {
            const Account& ally = context.world.player(fight.ally);
            heroes.push_back(fighterAt(place, ally, leaderOf(ally)));
        }
    }
    require(!heroes.empty(), "没有可以出战的英雄");
    return heroes;
}

/// The last to be met carry the loot, and the others share the coins.
void handOutDrops(std::vector<Side>& waves, const Prize& prize) {
    std::vector<Fighter*> carriers;
    for (Side& wave : waves) {
        for (Fighter& enemy : wave) carriers.push_back(&enemy);
    }
    for (const Reward& reward : prize.loot) {
        if (carriers.empty()) break;
        carriers.back()->drop = reward;
        carriers.pop_back();
    }
    for (int coins = prize.coin; coins > 0 && !carriers.empty(); carriers.pop_back()) {
        const int share = coins / static_cast<int>(carriers.size());
        carriers.back()->drop = Reward{RewardKind::Coin, share};
        coins -= share;
    }
}

Json::Value enemyJson(const Fighter& enemy) {
    const HeroKind& kind = kindOf(enemy.hero);
    return object({
        {"pos", enemy.hero.place},
        {"blood", enemy.stats.hp},
        {"surplus_blood", enemy.health()},
        {"filesign", kind.sign},
        {"short_name", kind.shortName},
        {"uncommon", text(enemy.hero.rarity)},
        {"isboss", enemy.boss},
        {"type", kind.type},
        {"five_e", kind.element},
        {"break_level_times", enemy.hero.breaks},
    });
}

/// All six positions in ascending order, the empty ones too.
Json::Value enemiesJson(const Side& enemies) {
    Json::Value json;
    for (int place = 1; place <= kLastPosition; place += 2)
        json.append(object({{"pos", place}, {"blood", 0}}));
    for (const Fighter& enemy : enemies) json[enemy.hero.place / 2] = enemyJson(enemy);
    return json;
}

bool suitsFormation(const Account& account, const Side& heroes) {
    const Formation* formation = catalogue().formations.find(account.formation);
    return formation && std::ranges::any_of(heroes, [&](const Fighter& fighter) {
               return formation->places.at(fighter.hero.place / 2) == kindOf(fighter.hero).element;
           });
}

Json::Value fightOn(Context& context, int index) {
    Fight& fight = runningFight(context.account);
    // The latest wave may be asked for again; its own seed makes it come out the same.
    if (index + 1 == std::ssize(fight.waves)) fight.waves.pop_back();
    require(index == std::ssize(fight.waves) && (index == 0 || !fight.over()), "战斗进度错误");
    Random dice(fight.seed + index);

    Opposition opposition = rulesOf(fight.kind).enemies(context, fight);
    handOutDrops(opposition.waves, fight.prize);
    const Side& enemies = opposition.waves.at(index);
    Side heroes = requestedHeroes(context, fight);
    if (const auto ambush = fight.ambushes.find(index + 1); ambush != fight.ambushes.end()) {
        for (Fighter& hero : heroes) hero.ambushed = ambush->second.contains(hero.hero.place);
    }
    WaveReport report = simulateWave(heroes, enemies, opposition.rounds, dice);
    fight.waveCount = static_cast<int>(opposition.waves.size());
    fight.waves.push_back(report.outcome);

    const Formation* formation = catalogue().formations.find(opposition.formation);
    return object({
        {"fight_enemy", enemiesJson(enemies)},
        {"fight_ani", std::move(report.script)},
        {"dup_end", index + 1 == fight.waveCount},
        {"troops_up", suitsFormation(context.account, heroes)},
        {"fight_player_troops_filesign", formation ? formation->sign : Json::Value()},
        {"run_away", opposition.flees && !report.outcome.won},
        {"player_data", playerJson(context)},
    });
}

Json::Value fightWave(Context& context) {
    const int index = context.request.number("area", kFirstWaveArea, kLastWaveArea) - kFirstWaveArea;
    if (index == 0) {
        beginFight(context);
        return fightOn(context, index);
    }
    // Even a refused request for a later wave tells that the first one arrived, so the refusal keeps that
    // mark, and nothing else.
    const Account before = context.account;
    try {
        return fightOn(context, index);
    } catch (const Refusal& refusal) {
        context.account = before;
        if (context.account.fight) context.account.fight->laterWaveAsked = true;
        return refusalJson(refusal);
    }
}

Json::Value revive(Context& context) {
    Fight& fight = runningFight(context.account);
    // A revive comes between two waves. The wave that ended the fight may have been lost on its way, and the
    // client then revives before it asks for that wave again, which is fought anew; only a first wave that
    // ended it leaves no wave to come back from.
    require(!fight.over() || fight.waves.size() > 1, "战斗已经结束");
    // A lower count than ours is a revive that was paid for, but whose answer was lost.
    if (context.request.number("times", 0, fight.revives) == fight.revives) {
        spend(context.account, Currency::Coin, kRevivePriceStep * ++fight.revives);
    }
    return object({{"player_data", playerJson(context)}});
}

Json::Value payOut(Account& account, const Prize& prize) {
    earn(account, Currency::Coin, prize.coin);
    gainExp(account, prize.exp);
    const Json::Value gains = gainsJson(account, grant(account, prize.loot));
    return object({
        {"hero_data", gains.get("hero_data", Json::arrayValue)},
        {"hero_chip", gains.get("chip_data", Json::arrayValue)},
        {"hero_equip", gains.get("equip_data", Json::arrayValue)},
    });
}

Json::Value settle(Context& context, Fight& fight) {
    Account& account = context.account;
    if (!fight.won()) fight.prize = {};
    if (fight.ally != 0) {
        const bool befriended = account.social.friends.contains(fight.ally);
        earn(account, Currency::FriendPoint, befriended ? kPointsForFriend : kPointsForStranger);
    }
    Json::Value answer = rulesOf(fight.kind).settle(context, fight);
    answer["reward"] = payOut(account, fight.prize);
    const Json::Value player = playerJson(context);
    for (const std::string& key : player.getMemberNames()) answer["player_data"][key] = player[key];
    return with(std::move(answer), {
                                       {"is_pass", fight.won()},
                                       {"pass_dup_star", starsEarned(fight)},
                                       {"gold", fight.prize.coin},
                                       {"exp", fight.prize.exp},
                                       {"level", account.level},
                                       {"task_data", tasksJson(account)},
                                   });
}

Json::Value fightResult(Context& context) {
    std::optional<Fight>& fight = context.account.fight;
    require(fight && fight->over(), "战斗尚未结束");
    if (fight->result.empty()) fight->result = writeJson(settle(context, *fight));
    return parseJson(fight->result).value();
}

}  // namespace

CommandFamily fightCommands() {
    return {{"10005", fightWave}, {"10006", fightResult}, {"10044", revive}};
}

}  // namespace sandbox
