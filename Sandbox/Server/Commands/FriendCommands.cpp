// Friendships: the search, requests and their answers, the lists, and the daily gifts of stamina.
#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"
#include "Players.h"

namespace sandbox {
namespace {

/// Players see each other's ids with this added, and search by what they see.
constexpr int kShownIdOffset = 18'000'000;
// The receiver gets this amount on collecting. Nothing here charges the giver for it.
constexpr int kStaminaGift = 5;

// Takes the plain account id from "friend_id". Only findPlayer reads the same field as a shown id
// with the offset added, so the two readings must not be mixed.
Account& namedPlayer(Context& context) {
    return context.world.player(context.request.number("friend_id"));
}

// Looks only at the caller's own list, so it relies on friendships being kept on both sides, as
// deleteFriend does when it ends one.
Account& namedFriend(Context& context) {
    Account& other = namedPlayer(context);
    require(context.account.social.friends.contains(other.id), "对方不是您的好友");
    return other;
}

// The comparison is strict because it asks about one more friend: with a limit of 30, an account
// with 29 friends passes and one with 30 does not.
bool hasRoomForFriend(const Account& account) {
    return std::ssize(account.social.friends) < limitsOf(account).friends;
}

// The caller's limit holds in every case, while a computer player may have any number of friends.
// Both the request and its acceptance call this, since either list can fill up between the two.
void requireRoomForFriendship(const Account& account, const Account& other) {
    require(hasRoomForFriend(account), "您的好友数量已达上限");
    require(other.computer || hasRoomForFriend(other), "对方的好友数量已达上限");
}

Json::Value playerList(Context& context, const std::set<int>& ids) {
    const auto row = [&](int id) { return friendJson(context.account, context.world.player(id)); };
    return object({{"friend_data", arrayOf(ids, row)}, {"player_data", playerJson(context)}});
}

Json::Value listFriends(Context& context) {
    return playerList(context, context.account.social.friends);
}

Json::Value listRequests(Context& context) {
    return playerList(context, context.account.social.requestsFrom);
}

// A shown id of 18000005 means account 5. The lookup comes after the check that this account
// exists, and the answer is a list with one row.
Json::Value findPlayer(Context& context) {
    const int shownId = context.request.number("friend_id");
    require(shownId > kShownIdOffset && context.world.accounts.contains(shownId - kShownIdOffset),
            "没有找到该玩家");
    const Account& other = context.world.player(shownId - kShownIdOffset);
    const Hero& leader = leaderOf(other);
    Json::Value players(Json::arrayValue);
    players.append(with(friendJson(context.account, other), {{"hero_type", kindOf(leader).type},
                                                             {"short_name", kindOf(leader).shortName},
                                                             {"break_level_times", leader.breaks}}));
    return object({{"friend_data", players}});
}

// Ends in one of two ways. A computer player, or somebody whose own request is already waiting
// here, becomes a friend at once; anyone else gets the caller's id among their requests. That list
// is a set, so asking twice leaves one request.
Json::Value requestFriendship(Context& context) {
    Account& account = context.account;
    Account& other = namedPlayer(context);
    require(other.id != account.id, "不能添加自己为好友");
    require(!account.social.friends.contains(other.id), "对方已经是您的好友");
    requireRoomForFriendship(account, other);
    if (other.computer || account.social.requestsFrom.contains(other.id)) {
        befriend(account, other);
    } else {
        other.social.requestsFrom.insert(account.id);
    }
    return object({{"player_data", playerJson(context)}});
}

// Checks and removes in one step: erase gives 0 when there was no such request. Accepting and
// rejecting both go through here, so neither can answer a request that was not made.
Account& takeRequest(Context& context) {
    Account& other = namedPlayer(context);
    require(context.account.social.requestsFrom.erase(other.id) > 0, "没有该玩家的好友申请");
    return other;
}

Json::Value acceptRequest(Context& context) {
    Account& other = takeRequest(context);
    requireRoomForFriendship(context.account, other);
    befriend(context.account, other);
    return object({{"friend_id", other.id}});
}

Json::Value rejectRequest(Context& context) {
    return object({{"delete_id", takeRequest(context).id}});
}

/// Uncollected gifts go too: no list would show them, and their badge would never go out.
void dropFriend(Social& social, int id) {
    // Clears one side only, so deleteFriend calls it once for each account.
    social.friends.erase(id);
    social.staminaFrom.erase(id);
    social.stonesFrom.erase(id);
    social.stonesBehind.erase(id);
}

// The record of today's stamina gifts is left alone here, so deleting a friend does not by itself
// allow a second gift to the same player.
Json::Value deleteFriend(Context& context) {
    Account& other = namedFriend(context);
    dropFriend(context.account.social, other.id);
    dropFriend(other.social, context.account.id);
    return object({{"friend_id", other.id}, {"player_data", playerJson(context)}});
}

Json::Value giveStamina(Context& context) {
    Account& account = context.account;
    Account& other = namedFriend(context);
    // The insert both tests and records the gift: its second value is false if this friend is
    // already in the set.
    require(account.daily.staminaGivenTo.insert(other.id).second, "今天已经给这位好友赠送过体力了");
    if (other.computer) {
        // A computer player returns the gift at once, so it lands in the caller's own list, ready
        // to be collected.
        account.social.staminaFrom.insert(other.id);
    } else {
        other.social.staminaFrom.insert(account.id);
    }
    return object();
}

// The gift is erased before the stamina is earned, so it pays out once. Givers are held in a set,
// so several uncollected gifts from one friend count as one.
Json::Value receiveStamina(Context& context) {
    require(context.account.social.staminaFrom.erase(namedFriend(context).id) > 0, "这位好友还没有赠送体力");
    earn(context.account, Currency::Stamina, kStaminaGift);
    return object({{"player_data", playerJson(context)}});
}

}  // namespace

// Two command codes, 10026 and 10093, lead to the same friend list.
CommandFamily friendCommands() {
    return {
        {"10007", requestFriendship}, {"10008", acceptRequest}, {"10009", giveStamina},
        {"10026", listFriends},       {"10032", rejectRequest}, {"10034", receiveStamina},
        {"10035", deleteFriend},      {"10046", findPlayer},    {"10047", listRequests},
        {"10093", listFriends},
    };
}

}  // namespace sandbox
