// The dimension gates: their lists, opening one, its state, its steps and chat, and the fight with its boss.
#include <span>

#include "Fights/FightRules.h"
#include "Figures.h"
#include "Forms.h"
#include "Gates.h"
#include "Progress.h"
#include "Road.h"

namespace sandbox {
namespace {

// The refusal text in createGate spells out this number, so the two must change together.
constexpr std::size_t kMostInvitees = 5;
// Limits the list of open gates only; the list of gate kinds is sent whole.
constexpr std::size_t kGatesListed = 20;

// A gate that does not exist and one that is not open to this player give the same refusal.
// Finished gates are still found, which lets their results and chat be read.
OpenGate& gateOf(const Context& context, int id) {
    const auto gate = std::ranges::find(context.world.gates, id, &OpenGate::id);
    require(gate != context.world.gates.end() && isOpenTo(*gate, context.account), "次元之门不存在");
    return *gate;
}

// For whatever acts on a gate: entering, stepping and starting the boss fight. Reading commands
// use gateOf instead.
OpenGate& runningGate(const Context& context, int id) {
    OpenGate& gate = gateOf(context, id);
    require(phaseOf(gate) != GatePhase::Finished, "次元之门已经关闭");
    return gate;
}

/// Lists stack their rows upward, so what belongs on top is sent last.
template <typename Rows>
Rows bottomFirst(Rows rows) {
    std::ranges::reverse(rows);
    return rows;
}

// The lists

Json::Value kindJson(const GateKind& kind) {
    const HeroKind& boss = catalogue().heroes.get(kind.boss);
    return object({
        {"gate_id", kind.id},
        {"gate_name", kind.name},
        {"difficulty", kind.difficulty},
        {"boss_name", boss.name},
        {"boss_short_name", boss.shortName},
        {"boss_filesign", boss.sign},
        {"boss_five_e", boss.element},
        {"boss_type", boss.type},
        {"boss_uncommon", text(boss.rarity)},
    });
}

// Builds on kindJson but gives "gate_id" again, now with the id of the open gate instead of that
// of its kind. The health rate rounds up: with 1 of 1000 health left it is (100 + 999) / 1000 = 1.
Json::Value gateJson(const Context& context, const OpenGate& gate) {
    const GateKind& kind = kindOf(gate);
    // Rounded up: only a dead boss has 0%.
    const int healthRate = (bossHealth(gate) * 100 + kind.bossHp - 1) / kind.bossHp;
    return with(kindJson(kind), {
                                    {"id", gate.id},
                                    {"gate_id", gate.id},
                                    {"gate_state", static_cast<int>(phaseOf(gate))},
                                    {"createrid", gate.creator},
                                    {"creatername", context.world.player(gate.creator).nickname},
                                    {"join_count", static_cast<int>(gate.members.size())},
                                    {"explore_expend", kind.exploreCost},
                                    {"fight_expend", kind.fightCost},
                                    {"boss_hp_rate", healthRate},
                                });
}

// Sorts pointers, so the world's own order of gates stays as it is. The sort key is false for
// finished gates, which puts them first, and a stable sort keeps the existing order within both
// groups. Of 22 finished and 3 running gates, the last 20 are 17 finished ones followed by the 3
// running.
Json::Value listOpenGates(Context& context) {
    std::vector<const OpenGate*> gates;
    for (const OpenGate& gate : context.world.gates) {
        if (isOpenTo(gate, context.account)) gates.push_back(&gate);
    }
    // The client shows only so many, the last on top: the newest of those that are running.
    std::ranges::stable_sort(gates, {},
                             [](const OpenGate* gate) { return phaseOf(*gate) != GatePhase::Finished; });
    // The smaller of the two counts is needed because a span may not be asked for more elements
    // than it has.
    const auto listed = std::span(gates).last(std::min(gates.size(), kGatesListed));
    return object(
        {{"gate_list", arrayOf(listed, [&](const OpenGate* gate) { return gateJson(context, *gate); })}});
}

Json::Value listGateKinds(Context&) {
    const auto offerJson = [](const GateKind& kind) {
        return with(kindJson(kind), {{"need_key", kind.keys},
                                     {"exp", kind.exp},
                                     {"coin", kind.coin},
                                     {"reward", arrayOf(kind.rewards, rewardJson)}});
    };
    // The reversal works on a copy, since bottomFirst takes its rows by value, so the catalogue
    // keeps its order.
    return object({{"gate_list", arrayOf(bottomFirst(catalogue().gates), offerJson)}});
}

// The keys are taken only after the invitees and the number of keys have been checked. A gate for
// everybody needs no invitees, but any that are named must still be friends and within the limit.
Json::Value createGate(Context& context) {
    Account& account = context.account;
    const GateKind& kind = found(catalogue().gates.find(context.request.number("gate_id")), "次元之门不存在");
    const bool forAll = context.request.flag("forall");
    const std::vector<int> invitees = context.request.ids("friendid");
    require(forAll || !invitees.empty(), "请先选择好友");
    require(invitees.size() <= kMostInvitees, "最多可以选择5个参战玩家");
    for (const int id : invitees) require(account.social.friends.contains(id), "只能邀请好友");
    require(countOf(account.items, kGateKeyItem) >= kind.keys, "次元之匙不足!");
    takeFrom(account.items, kGateKeyItem, kind.keys);
    return object(
        {{"gate_id", openGate(context.world, kind, account, forAll, {invitees.begin(), invitees.end()}).id}});
}

// The state

/// The best first.
std::vector<GateMember> rankedBy(const OpenGate& gate, int GateMember::*figure) {
    // Sorts a copy, so the gate's own member order is untouched. The member pointer chooses the
    // figure, steps or damage, and equal figures keep the order of the gate's list.
    std::vector<GateMember> members = gate.members;
    std::ranges::stable_sort(members, std::greater{}, figure);
    return members;
}

/// From 1; 0 for a player who has not joined.
int rankOf(const OpenGate& gate, int player, int GateMember::*figure) {
    // Equal figures still get different ranks: damages of 50, 80 and 50 give ranks 2, 1 and 3.
    const std::vector<GateMember> members = rankedBy(gate, figure);
    const auto member = std::ranges::find(members, player, &GateMember::player);
    return member == members.end() ? 0 : static_cast<int>(member - members.begin()) + 1;
}

// A player is pictured by their leading hero. The rarity comes from the hero itself and not from
// its kind, because evolution can raise it.
Json::Value speakerJson(const Account& player) {
    const Hero& leader = leaderOf(player);
    const HeroKind& kind = kindOf(leader);
    return object({{"player_name", player.nickname},
                   {"level", player.level},
                   {"filesign", kind.sign},
                   {"five_e", kind.element},
                   {"type", kind.type},
                   {"uncommon", text(leader.rarity)}});
}

// Both ranks are worked out afresh for each row, so a list of members sorts the whole gate twice
// per member. The rank by damage also serves as the overall rank.
Json::Value memberJson(const Context& context, const OpenGate& gate, const GateMember& member) {
    const int bossRank = rankOf(gate, member.player, &GateMember::damage);
    return with(speakerJson(context.world.player(member.player)),
                {{"id", member.player},
                 {"explore_step_count", member.steps},
                 {"explore_ranking", rankOf(gate, member.player, &GateMember::steps)},
                 {"boss_attack_hp", member.damage},
                 {"boss_ranking", bossRank},
                 {"ranking", bossRank}});
}

// Answers in two shapes. A running gate gives the player's own row and the members in their stored
// order; a finished one gives the rewards and the members ranked by damage, with the best sent
// last.
Json::Value gateState(Context& context) {
    const OpenGate& gate = gateOf(context, context.request.number("gate_id"));
    const GateKind& kind = kindOf(gate);
    const auto rowJson = [&](const GateMember& member) { return memberJson(context, gate, member); };
    const auto member = std::ranges::find(gate.members, context.account.id, &GateMember::player);
    // Looking at a gate does not join it. A player who is not a member gets a row made up for this
    // answer, with rank 0 in both rankings.
    const Json::Value own = rowJson(member != gate.members.end() ? *member : GateMember{context.account.id});
    const Json::Value answer = object({{"gate_id", gate.id},
                                       {"gate_state", static_cast<int>(phaseOf(gate))},
                                       {"gate", gateJson(context, gate)}});
    if (phaseOf(gate) != GatePhase::Finished) {
        return with(answer, {{"player_data", own}, {"join_player_list", arrayOf(gate.members, rowJson)}});
    }
    return with(answer, {{"myself", with(own, {{"exp", kind.exp}, {"coin", kind.coin}})},
                         {"reward", arrayOf(kind.rewards, rewardJson)},
                         {"player", arrayOf(bottomFirst(rankedBy(gate, &GateMember::damage)), rowJson)}});
}

// The exploration

/// That of the last exploration stage which is open at the boss's level.
Road roadThrough(const GateKind& kind) {
    // Starts from the very first stage, so there is a result even if no stage is open at the
    // boss's level; the catalogue must therefore hold at least one. Later matches replace earlier
    // ones, so catalogue order decides and not the highest minimum level.
    const Stage* model = &catalogue().exploration.front().stages.front();
    for (const Area& area : catalogue().exploration) {
        for (const Stage& stage : area.stages) {
            if (stage.minLevel <= kind.bossLevel) model = &stage;
        }
    }
    // The road is a copy, so putting in the gate's boss and turning fights off does not alter the
    // stage it came from.
    Road road = roadOf(*model);
    road.boss = kind.boss;
    road.fights = false;
    return road;
}

// Subtracts the share that is left, whose fraction is dropped: with 10 of 30 steps left, 1000 / 30
// gives 33 and the rate is 67.
int finishRate(const OpenGate& gate) {
    return 100 - stepsLeft(gate) * 100 / kindOf(gate).steps;
}

Json::Value stepInGate(Context& context) {
    Account& account = context.account;
    OpenGate& gate = runningGate(context, context.request.number("gate_id"));
    spend(account, Currency::Stamina, kindOf(gate).exploreCost);
    // The step is counted before stepsLeft is read below, so the step that completes the
    // exploration is itself treated as the last one.
    const int steps = ++join(gate, account.id).steps;
    // The stage in progress must not take the gate's boss for its own.
    const int stageEvent = account.exploration.lastEvent;
    Json::Value answer = takeStep(context, roadThrough(kindOf(gate)), stepsLeft(gate) == 0);
    account.exploration.lastEvent = stageEvent;
    // What happened on the step becomes a chat line under the player's id, which is how the other
    // members learn of it through gateChat.
    gate.chat.push_back({account.id, answer["event_title"].asString()});
    // The computer players move after the player's event is settled but before the answer is
    // finished, so the finish rate includes their steps.
    letComputersExplore(context.world, gate, context.random);
    return with(std::move(answer), {{"step", steps}, {"finish_rate", finishRate(gate)}});
}

// The client sends the id of the last line it has. Ids are one more than the index, so 3 starts at
// index 3, the fourth line. A negative id counts as 0, and one past the end gives an empty list.
Json::Value gateChat(Context& context) {
    const OpenGate& gate = gateOf(context, context.request.number("gate_id"));
    Json::Value lines(Json::arrayValue);
    // A line's id is its place, from 1.
    for (int index = std::max(0, context.request.number("id")); index < std::ssize(gate.chat); ++index) {
        const GateLine& line = gate.chat[index];
        lines.append(
            with(speakerJson(context.world.player(line.player)), {{"id", index + 1}, {"remark", line.text}}));
    }
    return object({{"other_player_msg", std::move(lines)}});
}

// The boss

void admitToBoss(Context& context, Fight& fight) {
    // Runs before the fight. The gate must be in its boss phase before any war will is spent, and
    // a finished gate is already refused by runningGate.
    OpenGate& gate = runningGate(context, fight.subject);
    require(phaseOf(gate) == GatePhase::Boss, "请先完成探险");
    spend(context.account, Currency::WarWill, kindOf(gate).fightCost);
    join(gate, context.account.id);
}

// The boss starts with the health that all earlier fights have left it. Another player may have
// killed it since this fight was admitted, so the lookup accepts a finished gate and the health is
// kept at 1 or more.
Opposition theBoss(const Context& context, const Fight& fight) {
    const OpenGate& gate = gateOf(context, fight.subject);
    const GateKind& kind = kindOf(gate);
    return loneBoss(kind.boss, kind.bossLevel, kind.bossHp, std::max(1, bossHealth(gate)));
}

/// They get no answer that could fill their bags, so their rewards wait as gifts.
void rewardTheOthers(Context& context, const OpenGate& gate) {
    const GateKind& kind = kindOf(gate);
    for (const GateMember& member : gate.members) {
        Account& other = context.world.player(member.player);
        // The player who struck the last blow is skipped because settleBoss puts the same coins,
        // experience and loot into that fight's prize. Computer players get nothing.
        if (other.computer || other.id == context.account.id) continue;
        earn(other, Currency::Coin, kind.coin);
        gainExp(other, kind.exp);
        for (const Reward& reward : kind.rewards)
            sendGift(other, kind.name + "战利品", describe(reward), reward);
    }
}

// Several members can be fighting the same boss at once, so the gate's state is read again here. A
// fight that ends after the boss is dead records no damage and sets no prize.
Json::Value settleBoss(Context& context, Fight& fight) {
    OpenGate& gate = gateOf(context, fight.subject);
    if (phaseOf(gate) == GatePhase::Finished) return object();  // somebody else was quicker

    // Damage beyond the boss's remaining health is not credited: a blow of 500 against 300 left
    // counts as 300. The ranking thus compares only damage that mattered.
    const int damage = std::min(fight.waves.back().damage, bossHealth(gate));
    join(gate, context.account.id).damage += damage;
    // The phase is asked for again because the damage just recorded may have finished the gate.
    // Only then are rewards given; otherwise the computer players take their turn.
    if (phaseOf(gate) == GatePhase::Finished) {
        const GateKind& kind = kindOf(gate);
        fight.prize = {.coin = kind.coin, .exp = kind.exp, .loot = kind.rewards};
        rewardTheOthers(context, gate);
    } else {
        letComputersFight(context.world, gate, context.random);
    }
    return object();
}

}  // namespace

// Entering already makes the player a member, before any step is taken. The coins and experience
// shown are those of the same road that stepInGate walks.
Json::Value enterGate(Context& context) {
    OpenGate& gate = runningGate(context, context.request.number("dup_id"));
    join(gate, context.account.id);
    const GateKind& kind = kindOf(gate);
    const Road road = roadThrough(kind);
    return object({{"title", kind.name},
                   {"step_gold", road.coin},
                   {"step_exp", road.exp},
                   {"step_phy", kind.exploreCost},
                   {"finish_rate", finishRate(gate)}});
}

// Admission, the opposing side and the settlement, in the order a fight needs them. All three find
// their gate through the fight's subject.
FightRules gateFight() {
    return {admitToBoss, theBoss, settleBoss};
}

// Entering a gate and fighting its boss are not in this table; they are offered through enterGate
// and gateFight.
CommandFamily gateCommands() {
    return {{"10077", listOpenGates}, {"10078", listGateKinds}, {"10079", createGate},
            {"10080", gateState},     {"10089", stepInGate},    {"10092", gateChat}};
}

}  // namespace sandbox
