// Formation stones between friends: wishing, giving and collecting. A gift costs the giver nothing, but each
// friend gets one a day at most.
#include "CommandTable.h"
#include "Forms.h"

namespace sandbox {
namespace {

Json::Value wish(Context& context) {
    const auto kind = [&](const char* key) { return context.request.number(key, 0, kStoneKinds); };
    context.account.social.wishes = {kind("stone1"), kind("stone2"), kind("stone3")};
    return object();
}

void sendStone(const Account& giver, Account& receiver, int kind) {
    // A friend's row shows one stone, so an earlier day's waits behind the new one. It reaches the stock with
    // the claim, whose answer tells the receiver's client: no other answer brings new counts.
    Social& social = receiver.social;
    if (const int earlier = std::exchange(social.stonesFrom[giver.id], kind); earlier != 0)
        social.stonesBehind[giver.id].push_back(earlier);
}

/// One of the player's wishes, or any kind for a player without.
int kindToPlease(const Account& account, Random& random) {
    std::vector<int> kinds(account.social.wishes.begin(), account.social.wishes.end());
    std::erase(kinds, 0);
    return kinds.empty() ? random.pick(catalogue().stones).id : random.pick(kinds);
}

Json::Value give(Context& context) {
    Account& account = context.account;
    const int kind = context.request.number("stone", 1, kStoneKinds);
    Json::Value given(Json::arrayValue);
    for (const int id : context.request.ids("dst_player_id")) {
        if (!account.social.friends.contains(id) || !account.daily.stoneGivenTo.insert(id).second) continue;
        Account& receiver = context.world.player(id);
        sendStone(account, receiver, kind);
        if (receiver.computer) sendStone(receiver, account, kindToPlease(account, context.random));
        given.append(object({{"player_id", id}}));
    }
    require(!given.empty(), "没有可以赠送的好友");
    return object({{"friend_list", given}});
}

Json::Value collect(Context& context) {
    Account& account = context.account;
    require(!account.social.stonesFrom.empty(), "没有可以领取的阵法石");
    Social& social = account.social;
    for (const auto& [giver, kind] : social.stonesFrom) ++account.stones.at(kind - 1);
    for (const auto& [giver, kinds] : social.stonesBehind) {
        for (const int kind : kinds) ++account.stones.at(kind - 1);
    }
    social.stonesFrom.clear();
    social.stonesBehind.clear();
    return object({{"player_data", playerJson(context)}});
}

}  // namespace

CommandFamily stoneCommands() {
    return {{"10086", wish}, {"10087", give}, {"10088", collect}};
}

}  // namespace sandbox
