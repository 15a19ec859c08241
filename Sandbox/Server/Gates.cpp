/*
 * Works out how far a gate has come and lets computer players take part in it. Phase, steps left
 * and boss health are not stored but recomputed from the members' own steps and damage, so raising
 * a member's figure through `join` is what moves a gate on. The computers' turns read those sums
 * first, to hold back in time.
 */
#include "Gates.h"

#include "Catalogue.h"

namespace sandbox {
namespace {

constexpr int kMostComputers = 5;
constexpr int kMostComputerDamagePercent = 6;

const std::vector<std::string> kGreetings{"我来了,一起上!", "算我一个!", "这扇门后面有什么?"};
const std::vector<std::string> kRemarks{"这边没有危险。", "我找到一条近路!", "小心脚下!", "首领应该不远了。"};

int total(const OpenGate& gate, int GateMember::*figure) {
    int sum = 0;
    for (const GateMember& member : gate.members) sum += member.*figure;
    return sum;
}

std::vector<int> computersIn(World& world, const OpenGate& gate) {
    std::vector<int> computers;
    for (const GateMember& member : gate.members) {
        if (world.player(member.player).computer) computers.push_back(member.player);
    }
    return computers;
}

}  // namespace

const GateKind& kindOf(const OpenGate& gate) {
    return catalogue().gates.get(gate.kind);
}

GatePhase phaseOf(const OpenGate& gate) {
    // Health is tested before steps, so a boss at 0 means finished whatever the steps say.
    if (bossHealth(gate) == 0) return GatePhase::Finished;
    return stepsLeft(gate) == 0 ? GatePhase::Boss : GatePhase::Exploring;
}

int stepsLeft(const OpenGate& gate) {
    return std::max(0, kindOf(gate).steps - total(gate, &GateMember::steps));
}

int bossHealth(const OpenGate& gate) {
    return std::max(0, kindOf(gate).bossHp - total(gate, &GateMember::damage));
}

bool isOpenTo(const OpenGate& gate, const Account& account) {
    // Members keep access to a finished gate; others lose it then, even if invited.
    if (std::ranges::count(gate.members, account.id, &GateMember::player) > 0) return true;
    const bool admitted =
        gate.forAll ? account.social.friends.contains(gate.creator) : gate.invited.contains(account.id);
    return admitted && phaseOf(gate) != GatePhase::Finished;
}

bool hasGateToPlay(const World& world, const Account& account) {
    return std::ranges::any_of(world.gates, [&](const OpenGate& gate) {
        return phaseOf(gate) != GatePhase::Finished && isOpenTo(gate, account);
    });
}

GateMember& join(OpenGate& gate, int player) {
    const auto member = std::ranges::find(gate.members, player, &GateMember::player);
    return member != gate.members.end() ? *member : gate.members.emplace_back(GateMember{.player = player});
}

OpenGate& openGate(World& world, const GateKind& kind, const Account& creator, bool forAll,
                   std::set<int> invited) {
    OpenGate gate{.id = static_cast<int>(world.gates.size()) + 1,
                  .kind = kind.id,
                  .creator = creator.id,
                  .forAll = forAll,
                  .invited = std::move(invited)};
    join(gate, creator.id);
    // `invited` has been moved from, so the gate's own set is read. The creator already counts as
    // a member, hence `>`: five computers may join beside them.
    for (const int id : forAll ? creator.social.friends : gate.invited) {
        if (!world.player(id).computer || std::ssize(gate.members) > kMostComputers) continue;
        join(gate, id);
        // The chat's length picks the greeting: the fourth to join finds 3 lines, and 3 % 3 gives
        // the first again.
        gate.chat.push_back({id, kGreetings[gate.chat.size() % kGreetings.size()]});
    }
    return world.gates.emplace_back(std::move(gate));
}

void letComputersExplore(World& world, OpenGate& gate, Random& random) {
    const std::vector<int> computers = computersIn(world, gate);
    if (computers.empty() || stepsLeft(gate) <= 1) return;
    const int walker = random.pick(computers);
    ++join(gate, walker).steps;
    gate.chat.push_back({walker, random.pick(kRemarks)});
}

void letComputersFight(World& world, OpenGate& gate, Random& random) {
    // For a boss of 1000 this is 60, so the roll below is between 30 and 60.
    const int most = kindOf(gate).bossHp * kMostComputerDamagePercent / 100;
    for (const int id : computersIn(world, gate)) {
        // Health is read afresh for each striker. Half of it, rounded down, is the limit, so 5 can
        // lose 2 at most and 1 loses nothing.
        join(gate, id).damage += std::min(random.between(most / 2, most), bossHealth(gate) / 2);
    }
}

void addVeteransGates(World& world, const Account& veteran) {
    Random dice(veteran.id);
    const std::vector<int> friends(veteran.social.friends.begin(), veteran.social.friends.end());

    // The veteran needs at least six friends, as `at` throws beyond the end.
    OpenGate& past = openGate(world, catalogue().gates.at(0), veteran, false,
                              {friends.at(0), friends.at(1), friends.at(2)});
    // The veteran steps first in each round. With one step left the computers do nothing, so the
    // veteran takes it and the loop ends.
    for (; stepsLeft(past) > 0; letComputersExplore(world, past, dice)) ++join(past, veteran.id).steps;
    letComputersFight(world, past, dice);
    join(past, veteran.id).damage = bossHealth(past);

    OpenGate& begun = openGate(world, catalogue().gates.at(1), world.player(friends.at(3)), false,
                               {veteran.id, friends.at(4), friends.at(5)});
    letComputersExplore(world, begun, dice);
    letComputersExplore(world, begun, dice);
}

}  // namespace sandbox
