/*
 * Turns one exploration step into rewards for the account and the JSON that presents them.
 * `takeStep` lets `nextEvent` choose an event, pays the step, and has `stageEvent` add what the
 * event itself brings. Whether a find can occur and what it then grants both rest on `typeOf`,
 * which maps a drop to its event type. The step leaves its event type, the dodge stake and the
 * player met in `account.exploration`.
 */
#include "Road.h"

#include "Figures.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

constexpr int kPointsForMeetingFriend = 10;
constexpr int kChestMultiple = 5;
constexpr int kChestFindPercent = 40;

enum ChestReward { kChestCoins = 0, kChestExp = 1 };

struct EventKind {
    ExplorationEvent event;
    int weight;  ///< how often luck brings it
    const char* title;
};

// A weight is a number of lots, not a percentage: they add up to 99, so an encounter has 16
// chances in 99 on a road where everything can occur, and more where some kinds drop out. The
// stage boss has weight 0 because only its title is needed here. The first row also supplies the
// title of an event that has no row.
constexpr EventKind kEventKinds[] = {
    {{kMessageEvent}, 8, "一路平安,继续前进。"},
    {{1}, 8, "路边的风景真不错。"},
    {{3}, 8, "在树下歇了歇脚。"},
    {{4}, 8, "向路过的樵夫问清了方向。"},
    {{12}, 8, "草丛里一阵响动,原来是只野兔。"},
    {{kEncounterEvent}, 16, "有敌人拦住了去路!"},
    {{kCardEvent}, 4, "一位英雄愿意同行!"},
    {{kWeaponEvent}, 2, "捡到了一件武器!"},
    {{kWeaponEvent + 1}, 2, "捡到了一件防具!"},
    {{kWeaponEvent + 2}, 2, "驯服了一匹坐骑!"},
    {{kWeaponEvent + 3}, 2, "发现了一本秘笈!"},
    {{kFragmentEvent}, 5, "地上有什么在发光……"},
    {{kMiniGameEvent, kChestGame}, 8, "发现了三只宝箱!"},
    {{kMiniGameEvent, kDodgeGame}, 8, "小心,有暗箭!"},
    {{kPlayerEvent}, 7, "前面来了一位侠客。"},
    {{kRoadBossEvent}, 3, "好强的杀气!"},
    {{kStageBossEvent}, 0, "终于找到你了!"},
};

/// The event type that presents a find.
int typeOf(const Reward& find) {
    if (find.kind == RewardKind::Hero) return kCardEvent;
    if (find.kind == RewardKind::Fragment) return kFragmentEvent;
    // The slot is the offset from the weapon event, so slot 2 gives 6 + 2 = 8.
    if (find.kind == RewardKind::Equipment) return kWeaponEvent + catalogue().equipment.get(find.id).slot;
    // Other rewards have no event of their own. This type fails `isFind`, which `openChest` relies
    // on.
    return kMessageEvent;
}

bool isFind(int type) {
    return type == kFragmentEvent || (type >= kCardEvent && type < kWeaponEvent + kEquipmentSlots);
}

std::vector<Reward> findsOf(const Road& road, int type) {
    std::vector<Reward> finds;
    for (const Drop& drop : road.finds) {
        if (typeOf(drop.reward) == type) finds.push_back(drop.reward);
    }
    return finds;
}

// A find needs a drop that it can present, or `grantFind` would have nothing to pick from.
// Meetings with players and road bosses depend on `fights`; the remaining types can occur on every
// road.
bool occursOn(const Road& road, int type) {
    if (isFind(type)) return !findsOf(road, type).empty();
    return road.fights || (type != kPlayerEvent && type != kRoadBossEvent);
}

// The order sets the priority: a queued event goes before the boss and also replaces the
// tutorial's plain message. Each call takes one event off the front of the queue. `lots` is never
// empty, since the message kinds occur on every road.
ExplorationEvent nextEvent(Context& context, const Road& road, bool atEnd) {
    if (auto& queued = context.account.exploration.queued; !queued.empty()) {
        const ExplorationEvent event = queued.front();
        queued.erase(queued.begin());
        return event;
    }
    if (atEnd) return {kStageBossEvent};
    if (context.account.inTutorial) return {kMessageEvent};
    std::vector<ExplorationEvent> lots;
    for (const EventKind& kind : kEventKinds) {
        if (occursOn(road, kind.event.type)) lots.insert(lots.end(), kind.weight, kind.event);
    }
    return context.random.pick(lots);
}

// The mini game is compared too, because both games share one event type and differ only in their
// title.
const char* titleOf(const ExplorationEvent& event) {
    for (const EventKind& kind : kEventKinds) {
        if (kind.event.type == event.type && kind.event.miniGame == event.miniGame) return kind.title;
    }
    return kEventKinds[0].title;
}

Json::Value cardJson(const Hero& hero) {
    const HeroKind& kind = kindOf(hero);
    return object({
        {"filesign", kind.sign},
        {"uncommon", text(hero.rarity)},
        {"type", kind.type},
        {"short_name", kind.shortName},
        {"five_e", kind.element},
        {"break_level_times", hero.breaks},
    });
}

Json::Value grantFind(Context& context, const Road& road, int type) {
    const std::vector<Reward> finds = findsOf(road, type);
    // A random event or a chest comes here only with a type that the road has, but a queued event
    // may name one that it lacks.
    require(!finds.empty(), "这里什么也找不到");
    Json::Value json = gainsJson(context.account, grant(context.account, {context.random.pick(finds)}));
    if (Json::Value heroes; json.removeMember("hero_data", &heroes)) json["card_data"] = heroes;
    return json;
}

// Changes the account as well as describing the change, so a call made just to build JSON would
// pay out again.
Json::Value grantGains(Account& account, int coin, int exp) {
    earn(account, Currency::Coin, coin);
    gainExp(account, exp);
    return object({{"gold", coin}, {"exp", exp}});
}

// If all drops are finds, a chest holds one in 40% of cases, and experience or coins in 30% each.
// Without finds those two share the chances equally.
Json::Value openChest(Context& context, const Road& road) {
    const auto chest = [](int type, Json::Value reward) {
        return object({{"gameid", kChestGame}, {"type", type}, {"reward", std::move(reward)}});
    };
    if (!road.finds.empty() && context.random.chance(kChestFindPercent)) {
        // Only the type of this pick is kept, and `grantFind` picks again within it. With three
        // heroes and one fragment, a hero comes up three times in four, and then each hero is
        // equally likely.
        const int type = typeOf(context.random.pick(road.finds).reward);
        if (isFind(type)) return chest(type, grantFind(context, road, type));
    }
    if (context.random.chance(50))
        return chest(kChestExp, grantGains(context.account, 0, road.exp * kChestMultiple));
    return chest(kChestCoins, grantGains(context.account, road.coin * kChestMultiple, 0));
}

Json::Value playMiniGame(Context& context, const Road& road, int game) {
    if (game == kChestGame) return openChest(context, road);
    // Nothing is paid here; the stake is half the step's coins, rounded down, so 25 gives 12.
    if (game == kDodgeGame) context.account.exploration.dodgeStake = road.coin / 2;
    return object({{"gameid", game}});
}

// Only accounts marked as `computer` can be met. A friend brings 10 points and a stranger 0, and
// the id stays in `exploration.wayfarer` after the step.
Json::Value meetPlayer(Context& context) {
    std::vector<const Account*> wayfarers;
    for (const auto& [id, other] : context.world.accounts) {
        if (other.computer) wayfarers.push_back(&other);
    }
    const Account& other = *context.random.pick(wayfarers);
    const bool befriended = context.account.social.friends.contains(other.id);
    const int points = befriended ? kPointsForMeetingFriend : 0;
    earn(context.account, Currency::FriendPoint, points);
    context.account.exploration.wayfarer = other.id;
    return object({
        {"event_id", other.id},
        {"friend_data", with(cardJson(leaderOf(other)), {{"id", other.id},
                                                         {"name", other.nickname},
                                                         {"level", other.level},
                                                         {"fight_val", fightValueOf(other)}})},
        {"isfriend", befriended},
        {"friend_point", object({{"def_key", points}})},
        {"talk", object({{"c2", "这位朋友,也是来探险的吗?"}})},
    });
}

/// The keys that are the event's own.
Json::Value stageEvent(Context& context, const Road& road, const ExplorationEvent& event) {
    // Finds span a range of types, one per equipment slot, so they are handled before the switch.
    if (isFind(event.type)) return object({{"reward", grantFind(context, road, event.type)}});
    switch (event.type) {
        case kEncounterEvent:
            // This pays the step's coins and experience a second time, on top of what `takeStep`
            // has paid: 20 coins a step make 40 in all.
            return object({{"boss_data", cardJson(makeHero(context.random.pick(road.monsters)))},
                           {"talk", object({{"c2", "此路不通!"}})},
                           {"reward", grantGains(context.account, road.coin, road.exp)}});
        case kStageBossEvent:
        case kRoadBossEvent:
            return object({{"boss_data", cardJson(makeHero(road.boss))},
                           {"talk", object({{"c2", "竟敢闯进我的地盘!"}, {"c3", "少废话,看招!"}})}});
        case kMiniGameEvent: return object({{"game_data", playMiniGame(context, road, event.miniGame)}});
        case kPlayerEvent: return meetPlayer(context);
        default: return object();
    }
}

}  // namespace

Road roadOf(const Stage& stage) {
    // The monsters met on the way are those of the stage's first wave. `fights` keeps its default,
    // true.
    return {.coin = stage.coin,
            .exp = stage.exp,
            .boss = stage.boss(),
            .monsters = stage.waves.front(),
            .finds = stage.drops};
}

Json::Value takeStep(Context& context, const Road& road, bool atEnd) {
    Account& account = context.account;
    const ExplorationEvent event = nextEvent(context, road, atEnd);
    account.exploration.lastEvent = event.type;
    // Must come before `stageEvent`, which sets a new stake for a dodge game. Clearing it here
    // ends a stake left from an earlier step.
    account.exploration.dodgeStake = 0;
    grantGains(account, road.coin, road.exp);
    recordDeed(account, Goal::StepsExplored);

    Json::Value answer = stageEvent(context, road, event);
    // Only a met player brings an id of its own. Other events take the step tally, which is why
    // the deed is recorded first.
    if (!answer.isMember("event_id")) answer["event_id"] = account.deeds[Goal::StepsExplored];
    // Adds to the reward that the event may have set, or creates one, so the event's own gains
    // stay beside the step's.
    answer["reward"]["step_gold"] = road.coin;
    answer["reward"]["step_exp"] = road.exp;
    // Tasks and player are written last, so that they show what the step and its event have
    // granted.
    return with(std::move(answer), {{"type", event.type},
                                    {"event_title", titleOf(event)},
                                    {"task_data", tasksJson(account)},
                                    {"player_data", playerJson(context)}});
}

}  // namespace sandbox
