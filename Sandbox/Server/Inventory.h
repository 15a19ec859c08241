// Spending, gaining and losing things. Whatever cannot be done refuses the request (Refusal.h).
// A reference to a record is good until the next record of its sort is added or removed.
#pragma once

#include "Account.h"
#include "Random.h"

namespace sandbox {

enum class Currency { Coin, Ingot, FriendPoint, Stamina, WarWill };

/// Refuses with the currency's own code when there is too little.
void spend(Account& account, Currency currency, int amount);
void earn(Account& account, Currency currency, int amount);
void pay(Account& account, const Good& good);

int newRecordId(Account& account);

Hero& ownedHero(Account& account, int id);
Hero& addHero(Account& account, int kind, int level = 1);
/// Frees what the hero wore. A hero of the team is refused.
void removeHero(Account& account, int id);

Equipment& ownedEquipment(Account& account, int id);
Equipment& addEquipment(Account& account, int kind);
/// A worn piece is refused.
void removeEquipment(Account& account, int id);

Stack& addItems(Account& account, int kind, int count);
Stack& addFragments(Account& account, int heroKind, int count);
/// Takes from `account.items` or `account.fragments`. Returns the stack as it is left; an empty one is gone.
Stack takeFrom(std::vector<Stack>& stacks, int kind, int count);

/// The records that rewards have made or changed, by id. `gainsJson` (Forms.h) tells the client about them.
struct Gains {
    std::vector<int> heroes;
    std::vector<int> equipment;
    std::set<int> fragments;
    bool items = false;
};

/// Pays the rewards out at once. `sendGift` (Progress.h) leaves one to be claimed instead.
Gains grant(Account& account, const std::vector<Reward>& rewards);
/// The drops that luck gives this time.
std::vector<Reward> roll(const std::vector<Drop>& drops, Random& random);
/// Does what an item does, without taking it from the bag.
Gains applyItem(Account& account, const ItemKind& item, Random& random);

}  // namespace sandbox
