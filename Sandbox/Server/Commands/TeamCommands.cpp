// The team's commands: the allies on offer, the leader, the members and the formations.
#include <algorithm>

#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"

namespace sandbox {
namespace {

constexpr int kRefreshIngots = 20;
constexpr int kFriendsOffered = 3;
constexpr int kAlliesOffered = 7;
/// Strangers are drawn from so many players, those closest to the player's level.
constexpr int kStrangerPool = 10;
constexpr int kPlacesByPreference[] = {2, 0, 4, 8, 6, 10};

/// Moves players from `pool` to `offer` at random until that holds `size`, or the pool is empty.
void draw(std::vector<const Account*>& offer, std::vector<const Account*> pool, int size, Random& random) {
    while (std::ssize(offer) < size && !pool.empty()) {
        offer.push_back(random.pick(pool));
        std::erase(pool, offer.back());
    }
}

Json::Value offerAllies(Context& context) {
    Account& account = context.account;
    if (context.request.flag("isrefresh")) spend(account, Currency::Ingot, kRefreshIngots);

    std::vector<const Account*> friends;
    std::vector<const Account*> strangers;
    for (const auto& [id, other] : context.world.accounts) {
        if (id != account.id) (account.social.friends.contains(id) ? friends : strangers).push_back(&other);
    }
    std::ranges::stable_sort(strangers, {},
                             [&](const Account* other) { return std::abs(other->level - account.level); });
    if (std::ssize(strangers) > kStrangerPool) strangers.resize(kStrangerPool);

    std::vector<const Account*> offer;
    draw(offer, friends, kFriendsOffered, context.random);
    draw(offer, strangers, kAlliesOffered, context.random);
    Json::Value allies(Json::arrayValue);
    for (const Account* other : offer) allies.append(allyJson(account, *other));
    return object({{"friend", allies}, {"player_data", playerJson(context)}});
}

Json::Value teamAnswer(const Context& context) {
    Json::Value team(Json::arrayValue);
    for (const Hero* hero : teamOf(context.account)) team.append(heroJson(context.account, *hero));
    return object({{"hero", team}, {"player_data", playerJson(context)}});
}

/// The leadership is not checked here; the client checks it before every fight.
Json::Value setLeader(Context& context) {
    Account& account = context.account;
    Hero& successor = ownedHero(account, context.request.number("hero_id"));
    // A member is promoted in place; anybody else takes the old leader's place.
    if (!successor.inTeam()) std::swap(successor.place, ownedHero(account, account.leader).place);
    account.leader = successor.id;
    return teamAnswer(context);
}

int freePlace(const Account& account) {
    return *std::ranges::find_if(kPlacesByPreference, [&](int place) {
        return place != account.allyPlace && std::ranges::count(account.heroes, place, &Hero::place) == 0;
    });
}

Json::Value setMembers(Context& context) {
    Account& account = context.account;
    const std::vector<int> ids = context.request.ids("hero_id");
    require(std::ssize(ids) < kMaxTeamSize, "最多只能选择四名队员");
    for (Hero& hero : account.heroes) {
        if (hero.id != account.leader && std::ranges::count(ids, hero.id) == 0) hero.place = kNotInTeam;
    }

    int leadership = rarityOf(leaderOf(account)).leadership;
    for (const int id : ids) {
        require(id != account.leader, "队长不能同时担任队员");
        Hero& member = ownedHero(account, id);
        if (!member.inTeam()) member.place = freePlace(account);
        leadership += rarityOf(member).leadership;
    }
    // A leader who is too costly even alone must still be able to dismiss the members.
    require(ids.empty() || leadership <= limitsOf(account).leadership, "统率力不足");
    return teamAnswer(context);
}

const Formation& requestedFormation(const Context& context) {
    return found(catalogue().formations.find(context.request.number("troops_id")), "阵法不存在");
}

/// Opening is the step to level 1. Stones are the only price.
Json::Value upgradeFormation(Context& context) {
    Account& account = context.account;
    const Formation& formation = requestedFormation(context);
    const int level = ++account.formationLevels[formation.id];
    require(level <= kMaxFormationLevel, "阵法已达到最高等级");
    const auto price = formationPrice(formation, level);
    for (std::size_t index = 0; index < price.size(); ++index) {
        require(account.stones[index] >= price[index], "阵法石不足，可以请好友赠送");
        account.stones[index] -= price[index];
    }
    return object({{"troops_data", formationsJson(account)}, {"player_data", playerJson(context)}});
}

Json::Value useFormation(Context& context) {
    const int id = requestedFormation(context).id;
    require(formationLevel(context.account, id) > 0, "阵法尚未开启");
    context.account.formation = id;
    return object({{"player_data", playerJson(context)}});
}

}  // namespace

CommandFamily teamCommands() {
    return {{"10004", offerAllies},
            {"10012", upgradeFormation},
            {"10013", useFormation},
            {"10015", setLeader},
            {"10016", setMembers}};
}

}  // namespace sandbox
