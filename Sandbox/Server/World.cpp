/*
 * Finds accounts and arena ranks by player id.
 */
#include "World.h"

#include <algorithm>

#include "Refusal.h"

namespace sandbox {

Account& World::player(int id) {
    require(accounts.contains(id), "没有找到该玩家");
    return accounts.at(id);
}

int World::rankOf(const Account& account) const {
    // An id missing from the ladder ranks one past the last place.
    return static_cast<int>(std::ranges::find(arenaLadder, account.id) - arenaLadder.begin()) + 1;
}

}  // namespace sandbox
