/*
 * Builds accounts in layers and enters them into the world. blankAccount sets what depends on the
 * level, a recipe for a computer player, newcomer or veteran adds the rest, and enrol stores the
 * result in world.accounts and at the bottom of world.arenaLadder. The human recipes end with
 * catchUp, which stamps the gauges and handles the day. newWorld has to run before addVeteran,
 * which befriends computer players by fixed ids and takes a place in the middle of their ladder.
 */
#include "Players.h"

#include "Figures.h"
#include "Gates.h"
#include "Inventory.h"
#include "Progress.h"

namespace sandbox {
namespace {

constexpr int kFirstComputerId = 901;
// Leaves ids 901 to 1000 for computer players. nextPlayerId never goes below this value.
constexpr int kFirstHumanId = 1001;
// The client keeps hero locks by record id, whoever is signed in, so each player counts from its own base.
constexpr int kRecordIdsPerPlayer = 10'000;

// Indexed by position in the team, so the leader, who comes first, stands on place 2 and the next
// hero on place 0. addTeam reads it with at(), which throws for a team that is too large.
constexpr std::array<int, kMaxTeamSize> kTeamPlaces{2, 0, 8, 4, 6};
constexpr int kAllyPlace = 10;

constexpr int kVeteranLevel = 40;
constexpr int kVeteranDays = 12;
constexpr int kVeteranRank = 8;
// This is 917, the id right after the friends (909 to 914) and the requests (915 and 916) that
// introduceVeteran hands out.
constexpr int kVeteranRival = kFirstComputerId + 16;
constexpr int kVeteranFriends = 6;
constexpr int kVeteranRequests = 2;
const std::vector<int> kVeteranTeam{117, 119, 120, 121, 122};

Account blankAccount(int id, const std::string& nickname, int level) {
    // Player 1001 counts from 10,010,000 and player 1002 from 10,020,000. The level is set here
    // because limitsOf is asked for the gauge limits on the next lines.
    Account account{.id = id, .nickname = nickname, .lastRecordId = id * kRecordIdsPerPlayer, .level = level};
    account.stamina.value = limitsOf(account).stamina;
    account.warWill.value = limitsOf(account).warWill;
    account.formation = catalogue().formations.front().id;
    // Level 1 gives formation level 1, and level 40 gives 1 + 40 / 15 = 3.
    account.formationLevels[account.formation] = 1 + level / 15;
    return account;
}

void addTeam(Account& account, const std::vector<int>& kinds, int level) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        Hero& hero = addHero(account, kinds[index]);
        // The wanted level is capped by what the hero allows, so members of one team can end up on
        // different levels.
        hero.level = std::min(level, maxLevelOf(hero));
        hero.place = kTeamPlaces.at(index);
        if (index == 0) account.leader = hero.id;
    }
    account.allyPlace = kAllyPlace;
}

void wear(Account& account, Hero& hero, int kind) {
    const Equipment& piece = addEquipment(account, kind);
    // The slot comes from the catalogue kind. A second piece for the same slot takes over the
    // slot, while the first stays among the account's equipment.
    hero.worn.at(kindOf(piece).slot) = piece.id;
}

Account computerPlayer(int id, const ComputerPlayer& row) {
    Account account = blankAccount(id, row.name, row.level);
    account.computer = true;
    account.payments.totalRmb = row.rmb;
    // A row of level 30 gives 30 wins, 15 losses and 600 exploit.
    account.arena = {.wins = row.level, .losses = row.level / 2, .exploit = 20 * row.level};
    // The remainder plus 1 keeps stone kinds within 1 to kStoneKinds. The third wish stays 0, as
    // the veteran's does.
    account.social.wishes = {1 + id % kStoneKinds, 1 + (id + 2) % kStoneKinds, 0};
    addTeam(account, row.team, row.level);
    for (const EquipmentKind& kind : catalogue().equipment) {
        // Level 30 selects grade 3. If several pieces of that grade share a slot, the last one in
        // catalogue order is worn.
        if (kind.grade == 1 + row.level / 15) wear(account, account.heroes.front(), kind.id);
    }
    return account;
}

int nextPlayerId(const World& world) {
    // The accounts are sorted by id, so the last one has the highest. With computer players alone
    // the result is 1001; once 1001 exists it is 1002.
    return std::max(kFirstHumanId, world.accounts.empty() ? 0 : world.accounts.rbegin()->first + 1);
}

Account& enrol(World& world, Account account) {
    // The id is copied first because the account is moved from below. The returned reference is to
    // the stored account, so callers go on filling it in place.
    const int id = account.id;
    world.arenaLadder.push_back(id);
    return world.accounts[id] = std::move(account);
}

Account newcomer(int id, const std::string& nickname, int startingHero) {
    Account account = blankAccount(id, nickname, 1);
    std::vector<int> team = catalogue().settings.startingMembers;
    // The chosen hero goes first because addTeam makes the first one leader. startTutorial later
    // reads the leader's kind to rebuild the same team.
    team.insert(team.begin(), startingHero);
    addTeam(account, team, 1);
    account.coin = 5'000;
    account.ingot = 200;
    account.friendPoints = 100;
    account.tasks = catalogue().tasks;
    account.exploration.stage = catalogue().exploration.front().stages.front().id;
    return account;
}

void stockVeteran(Account& account) {
    const Catalogue& all = catalogue();
    addTeam(account, kVeteranTeam, 35);
    // Runs straight after addTeam, before the collection below is added, so that the suit goes to
    // the team's first hero.
    for (const int piece : all.suits.front().pieces) wear(account, account.heroes.front(), piece);
    for (const HeroKind& kind : all.heroes) {
        if (kind.monster || kind.rarity > 5) continue;
        // The starting heroes are at their level limit, ready to evolve.
        const bool starter = std::ranges::count(all.settings.startingHeroes, kind.id) > 0;
        addHero(account, kind.id, starter ? all.rarities.get(kind.rarity).levelLimit : 1);
        // Every third stack is complete; the others are one fragment short.
        if (kind.rarity >= 3 && kind.foodExp == 0) {
            addFragments(account, kind.id,
                         all.rarities.get(kind.rarity).fragments - (kind.id % 3 == 0 ? 0 : 1));
        }
    }
    for (const EquipmentKind& kind : all.equipment) addEquipment(account, kind.id);
    for (const ItemKind& kind : all.items) addItems(account, kind.id, kind.id == kGateKeyItem ? 10 : 3);
    account.coin = 500'000;
    account.ingot = 5'000;
    account.friendPoints = 3'000;
    account.universalFragments = 20;
    account.stones.fill(20);
}

// Leaves the last stage that the level allows open.
void clearStages(Account& account, const Table<Area>& areas) {
    const Stage* stage = &areas.front().stages.front();
    // A stage gets its stars only once its successor is known to exist and to be within the level.
    // The stage where the loop stops therefore has none and stays open.
    for (const Stage* next; (next = stageAfter(areas, stage->id)) && next->minLevel <= account.level;) {
        // Gives 1 to 3 stars and never 0: ids 6, 7 and 8 give 3, 2 and 1.
        account.stars[stage->id] = 3 - stage->id % 3;
        stage = next;
    }
}

void advanceVeteran(Account& account, Time now) {
    clearStages(account, catalogue().battlefield);
    clearStages(account, catalogue().exploration);
    account.formationLevels[catalogue().formations.at(1).id] = 1;
    account.payments.totalRmb = 100;
    account.arena = {.wins = 30, .losses = 12, .exploit = 450, .beatenBy = {kVeteranRival}};
    // With lastDay set to today, the catchUp at the end of addVeteran does not begin another day,
    // so the streak and total stay as set. It also means beginDay grants no lesson, hence the line
    // below.
    account.attendance = {.lastDay = dayOf(now), .streak = 3, .total = kVeteranDays};
    account.freeSkillLessons = 1;

    // The rewards of the past count as claimed; the tasks are a mix of open and claimable ones.
    sendDueMilestones(account);
    // Replacing the tasks throws away the gifts just sent, while their ids stay in
    // issuedMilestones, so they are not sent again. In the opposite order the gifts would still be
    // waiting.
    account.tasks = catalogue().tasks;
    recordDeed(account, Goal::StagesWon, 20);
    recordDeed(account, Goal::ExplorationsFinished);
}

void introduceVeteran(World& world, Account& account) {
    // Friends are 909 to 914. Stamina waits from 909, 911 and 913, and stones from 909 (kind 1)
    // and 912 (kind 2). The id runs on into the requests, so nobody is both friend and applicant.
    int id = kFirstComputerId + 8;
    for (int index = 0; index < kVeteranFriends; ++index, ++id) {
        befriend(account, world.player(id));
        if (index % 2 == 0) account.social.staminaFrom.insert(id);
        if (index % 3 == 0) account.social.stonesFrom[id] = 1 + index / 3;
    }
    for (int index = 0; index < kVeteranRequests; ++index) account.social.requestsFrom.insert(id++);
    account.social.wishes = {1, 2, 0};
    // Moves the last ladder entry to rank 8 and shifts those from rank 8 on down by one. The
    // veteran must be last at this point, as enrol left it, and the ladder needs at least eight
    // entries.
    std::rotate(world.arenaLadder.begin() + kVeteranRank - 1, world.arenaLadder.end() - 1,
                world.arenaLadder.end());
}

}  // namespace

World newWorld() {
    World world;
    int id = kFirstComputerId;
    for (const ComputerPlayer& row : catalogue().players) enrol(world, computerPlayer(id++, row));
    // The catalogue lists them from the weakest up.
    std::ranges::reverse(world.arenaLadder);
    world.chat.push_back({.from = kFirstComputerId, .text = "欢迎各位少侠!点我的头像就可以私聊。"});
    return world;
}

Account& addNewcomer(World& world, const std::string& nickname, int startingHero, Time now) {
    Account& account = enrol(world, newcomer(nextPlayerId(world), nickname, startingHero));
    // The gauges start full, so this sets their clocks to now.
    catchUp(account, now);
    return account;
}

void startTutorial(World& world, Account& account, Time now) {
    // Friendships are stored on both sides. The rebuilt account forgets its own, so the other side
    // has to be cleared too, or it would be left with a one-sided friend.
    for (auto& [id, other] : world.accounts) {
        other.social.friends.erase(account.id);
        other.social.requestsFrom.erase(account.id);
    }
    // The new account is complete before it replaces the old one, so reading id, nickname and
    // leader from the old one works. enrol is not called, which keeps the ladder place and avoids
    // a second entry.
    account = newcomer(account.id, account.nickname, leaderOf(account).kind);
    // Set before catchUp, which may begin a day and would otherwise send milestone gifts into the
    // tutorial.
    account.inTutorial = true;
    catchUp(account, now);
}

Account& addVeteran(World& world, Time now) {
    Account& account = enrol(world, blankAccount(nextPlayerId(world), "百战老兵", kVeteranLevel));
    stockVeteran(account);
    advanceVeteran(account, now);
    // Must follow enrol with no other player enrolled in between, since it takes the last ladder
    // entry to be the veteran.
    introduceVeteran(world, account);
    addVeteransGates(world, account);
    catchUp(account, now);
    return account;
}

// Updates both accounts together, and requests are dropped in either direction, so it does not
// matter who asked.
void befriend(Account& one, Account& other) {
    one.social.friends.insert(other.id);
    one.social.requestsFrom.erase(other.id);
    other.social.friends.insert(one.id);
    other.social.requestsFrom.erase(one.id);
}

}  // namespace sandbox
