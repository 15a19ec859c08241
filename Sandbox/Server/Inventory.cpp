/*
 * Changes what an account holds: balances, heroes, equipment and the stacks of items and
 * fragments. Rewards and used items pass through `grant`, which hands them to the same adding
 * functions that other callers use and notes the touched records in a `Gains`. New records of
 * every sort draw their ids from one counter in the account. The functions that take things away
 * check first and change afterwards.
 */
#include "Inventory.h"

#include "Figures.h"
#include "Progress.h"
#include "Refusal.h"

namespace sandbox {
namespace {

constexpr int kMaxBalance = 999'999'999;

// Ties a balance to the refusal for running short of it. The balance is a reference into the
// account, so a change to it takes effect there at once.
struct Purse {
    int& balance;
    Code shortageCode;
    const char* shortage;
};

Purse purseOf(Account& account, Currency currency) {
    switch (currency) {
        case Currency::Coin: return {account.coin, Code::NoCoins, "铜钱不足"};
        case Currency::Ingot: return {account.ingot, Code::NoIngots, "元宝不足"};
        case Currency::FriendPoint: return {account.friendPoints, Code::NoFriendPoints, "友情点不足"};
        case Currency::Stamina: return {account.stamina.value, Code::NoStamina, "体力不足"};
        case Currency::WarWill: return {account.warWill.value, Code::NoWarWill, "战意不足"};
    }
    throw std::logic_error("unknown currency");
}

// Keeps one stack for each kind: a kind already held grows under its old id, and only a new one
// uses up a record id.
Stack& addTo(std::vector<Stack>& stacks, Account& account, int kind, int count) {
    const auto held = std::ranges::find(stacks, kind, &Stack::kind);
    Stack& stack = held != stacks.end() ? *held : stacks.emplace_back(Stack{newRecordId(account), kind});
    stack.count += count;
    return stack;
}

void grantOne(Account& account, const Reward& reward, Gains& gains) {
    switch (reward.kind) {
        case RewardKind::Coin: return earn(account, Currency::Coin, reward.count);
        case RewardKind::Ingot: return earn(account, Currency::Ingot, reward.count);
        case RewardKind::FriendPoint: return earn(account, Currency::FriendPoint, reward.count);
        case RewardKind::Exp: return gainExp(account, reward.count);
        case RewardKind::Hero:
            // Heroes and equipment do not stack, so a count of 3 makes three records with three
            // ids.
            for (int i = 0; i < reward.count; ++i) gains.heroes.push_back(addHero(account, reward.id).id);
            return;
        case RewardKind::Equipment:
            for (int i = 0; i < reward.count; ++i)
                gains.equipment.push_back(addEquipment(account, reward.id).id);
            return;
        case RewardKind::Fragment:
            // The ids form a set, so two rewards of the same hero's fragments are reported once,
            // as the one stack they both went into.
            gains.fragments.insert(addFragments(account, reward.id, reward.count).id);
            return;
        case RewardKind::Item:
            addItems(account, reward.id, reward.count);
            gains.items = true;
            return;
    }
}

// Only the grade is fixed; the piece is drawn from all the catalogue's equipment of that grade,
// whatever its slot.
Reward anyEquipmentOfGrade(int grade, Random& random) {
    std::vector<int> kinds;
    for (const EquipmentKind& kind : catalogue().equipment) {
        if (kind.grade == grade) kinds.push_back(kind.id);
    }
    return {.kind = RewardKind::Equipment, .id = random.pick(kinds)};
}

}  // namespace

void spend(Account& account, Currency currency, int amount) {
    // A negative amount would pass the shortage test and raise the balance.
    require(amount >= 0, "数量错误");
    const Purse purse = purseOf(account, currency);
    if (purse.balance < amount) refuse(purse.shortageCode, purse.shortage);
    purse.balance -= amount;
}

void earn(Account& account, Currency currency, int amount) {
    int& balance = purseOf(account, currency).balance;
    // The room left is worked out before adding, so the sum cannot overflow: 999,999,900 plus 500
    // gains only 99. Stamina and war will have this same ceiling here, not one of their own.
    balance += std::min(amount, kMaxBalance - balance);
}

void pay(Account& account, const Good& good) {
    spend(account, Currency::Ingot, good.ingot);
    spend(account, Currency::Coin, good.coin);
    spend(account, Currency::FriendPoint, good.friendPoint);
}

int newRecordId(Account& account) {
    // The counter holds the last id given out, so it must be raised before use. It must not be set
    // back, or ids would repeat.
    return ++account.lastRecordId;
}

Hero& ownedHero(Account& account, int id) {
    return found(findById(account.heroes, id), "英雄不存在");
}

Hero& addHero(Account& account, int kind, int level) {
    Hero& hero = account.heroes.emplace_back(makeHero(kind, level));
    // The hero gets its record id only here, once it is in the account. The handbook keeps the
    // kind even after `removeHero`.
    hero.id = newRecordId(account);
    account.handbook.insert(kind);
    return hero;
}

void removeHero(Account& account, int id) {
    // `ownedHero` refuses an unknown id before the team is looked at. The worn pieces stay in
    // `account.equipment`.
    require(!ownedHero(account, id).inTeam(), "该英雄正在队伍中");
    std::erase_if(account.heroes, [id](const Hero& hero) { return hero.id == id; });
}

Equipment& ownedEquipment(Account& account, int id) {
    return found(findById(account.equipment, id), "装备不存在");
}

Equipment& addEquipment(Account& account, int kind) {
    return account.equipment.emplace_back(
        Equipment{newRecordId(account), catalogue().equipment.get(kind).id});
}

void removeEquipment(Account& account, int id) {
    require(!wearerOf(account, ownedEquipment(account, id)), "该装备正在使用中");
    std::erase_if(account.equipment, [id](const Equipment& piece) { return piece.id == id; });
}

Stack& addItems(Account& account, int kind, int count) {
    return addTo(account.items, account, catalogue().items.get(kind).id, count);
}

Stack& addFragments(Account& account, int heroKind, int count) {
    return addTo(account.fragments, account, catalogue().heroes.get(heroKind).id, count);
}

Stack takeFrom(std::vector<Stack>& stacks, int kind, int count) {
    const auto stack = std::ranges::find(stacks, kind, &Stack::kind);
    // The test for the end comes first, as the later ones read the stack. A negative count would
    // add to it.
    require(stack != stacks.end() && 0 <= count && count <= stack->count, "数量不足");
    stack->count -= count;
    // Copied before the erase, which makes `stack` invalid. Taking 3 of 3 returns a count of 0
    // with the stack's id intact, so the caller can still name what has gone.
    const Stack left = *stack;
    if (left.count == 0) stacks.erase(stack);
    return left;
}

Gains grant(Account& account, const std::vector<Reward>& rewards) {
    Gains gains;
    for (const Reward& reward : rewards) grantOne(account, reward, gains);
    return gains;
}

std::vector<Reward> roll(const std::vector<Drop>& drops, Random& random) {
    std::vector<Reward> won;
    for (const Drop& drop : drops) {
        // Each drop has its own roll, so one stage may yield everything or nothing.
        if (random.chance(drop.percent)) won.push_back(drop.reward);
    }
    return won;
}

// `amount` depends on the effect: a sum to earn, a number of bag places or, for equipment, the
// grade to draw from. Only equipment makes records, so the other effects return empty gains.
Gains applyItem(Account& account, const ItemKind& item, Random& random) {
    switch (item.effect) {
        case ItemEffect::None: refuse("该道具不能直接使用");
        case ItemEffect::Stamina: earn(account, Currency::Stamina, item.amount); break;
        case ItemEffect::WarWill: earn(account, Currency::WarWill, item.amount); break;
        case ItemEffect::Coin: earn(account, Currency::Coin, item.amount); break;
        case ItemEffect::HeroBag: account.boughtHeroPlaces += item.amount; break;
        case ItemEffect::EquipmentBag: account.boughtEquipmentPlaces += item.amount; break;
        case ItemEffect::Equipment: return grant(account, {anyEquipmentOfGrade(item.amount, random)});
    }
    return {};
}

}  // namespace sandbox
