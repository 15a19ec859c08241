/*
 * Covers allies, the leader, team members, formations and gifts of stones. Most tests take a copy
 * of the account, send a command and compare the answer and the new account with that copy. The
 * veteran serves where a full team or friends are needed, while edit() sets up exact stocks and
 * levels.
 */
#include <set>

#include "Figures.h"
#include "Inventory.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

using TeamCommandsTest = SandboxTest;

// Counts the different values under one key. If the result equals the number of rows, no value
// occurs twice.
Json::Value::ArrayIndex distinct(const Json::Value& rows, const char* key) {
    std::set<std::string> values;
    for (const Json::Value& row : rows) values.insert(row[key].asString());
    return static_cast<Json::Value::ArrayIndex>(values.size());
}

TEST_F(TeamCommandsTest, AlliesAreFreeButARefreshCostsIngots) {
    enter();
    // Enough for one refresh but not for two: the first free call leaves 30, the refresh takes 20,
    // and the remaining 10 bring the refusal 1003.
    edit([](Account& account) { account.ingot = 30; });
    const Json::Value allies = accepted("10004", {{"isrefresh", false}})["friend"];
    EXPECT_GT(allies.size(), 1u);
    EXPECT_EQ(distinct(allies, "id"), allies.size());
    // The lent hero is named by its card, whose story the client looks up.
    for (const Json::Value& ally : allies) {
        const HeroKind* card = catalogue().heroes.find(std::stoi(ally["hero_id"].asString()));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->name, ally["hero_name"].asString());
    }

    accepted("10004", {{"isrefresh", true}});
    EXPECT_EQ(account().ingot, 10);
    EXPECT_EQ(refused("10004", {{"isrefresh", true}}), 1003);
}

TEST_F(TeamCommandsTest, AnOutsiderReplacesTheLeaderAndAMemberIsPromoted) {
    enter("veteran");
    const Account before = account();
    const int member = teamOf(before).back()->id;
    EXPECT_EQ(accepted("10015", {{"hero_id", member}})["hero"].size(), 5u);
    EXPECT_EQ(account().leader, member);

    const int outsider = before.heroes.back().id;
    EXPECT_EQ(accepted("10015", {{"hero_id", outsider}})["hero"].size(), 5u);
    Account after = account();
    // Promotion changes who leads but moves nobody, so the member still stood on its old place
    // when the outsider took over both that place and the lead.
    EXPECT_EQ(leaderOf(after).place, teamOf(before).back()->place);
    EXPECT_FALSE(ownedHero(after, member).inTeam());
    refused("10015", {{"hero_id", 7}});
}

TEST_F(TeamCommandsTest, MembersGetFreePlacesWithinTheLimits) {
    enter("veteran");
    const auto heroes = account().heroes;
    // Builds the list that the command expects from indexes into the earlier copy: {5, 2} becomes
    // "-1," followed by the ids of heroes 5 and 2. An empty selection is just "-1", which leaves
    // the leader alone.
    const auto ids = [&](std::initializer_list<int> indexes) {
        std::string list = "-1";
        for (const int index : indexes) list += "," + std::to_string(heroes.at(index).id);
        return list;
    };
    // Four members and the leader make five, each on a place of its own. Hero 2 keeps the place
    // that it had, and the place of the ally stays free.
    const Json::Value team = accepted("10016", {{"hero_id", ids({5, 2, 6, 7})}})["hero"];
    EXPECT_EQ(distinct(team, "pos"), 5u);
    EXPECT_EQ(account().heroes[2].place, heroes[2].place);
    EXPECT_EQ(std::ranges::count(account().heroes, account().allyPlace, &Hero::place), 0);

    // Five members and the leader would be six.
    refused("10016", {{"hero_id", ids({5, 6, 7, 8, 9})}});
    refused("10016", {{"hero_id", ids({0})}});
    edit([](Account& account) { account.level = 1; });
    refused("10016", {{"hero_id", ids({1, 2})}});
    EXPECT_EQ(accepted("10016", {{"hero_id", "-1"}})["hero"].size(), 1u);
}

TEST_F(TeamCommandsTest, FormationsNeedTheirStonesAndMustBeOpenedBeforeUse) {
    enter();
    // Formation 1 has stones but is already at its highest level, 3 lacks stones, and 99 does not
    // exist, so the three refusals have different causes.
    edit([](Account& account) {
        account.stones = {10, 10, 1, 0, 0};
        account.formationLevels[1] = kMaxFormationLevel;
    });
    for (const int id : {1, 3, 99}) refused("10012", {{"troops_id", id}});
    for (const int id : {3, 99}) refused("10013", {{"troops_id", id}});
}

TEST_F(TeamCommandsTest, AStoneOfAKnownKindGoesToFriendsOnlyAndOnceADay) {
    enter("veteran");
    // Kinds count from 1 to 5, so 0 and 6 lie just outside on either side.
    for (const int kind : {0, 6}) refused("10087", {{"dst_player_id", "909"}, {"stone", kind}});
    refused("10086", {{"stone1", 6}, {"stone2", 0}, {"stone3", 0}});
    // Two players are named but one row comes back, because only the friend gets a stone. The
    // repeat to 909 is then refused for that day.
    EXPECT_EQ(accepted("10087", {{"dst_player_id", "901,909"}, {"stone", 1}})["friend_list"].size(), 1u);
    refused("10087", {{"dst_player_id", "909"}, {"stone", 1}});
    accepted("10088");
    refused("10088");
}

// The computer friend answers at once, while the stone that it sent earlier still waits. The answer to a gift
// brings no counts, so the stock may grow only with the claim, which then holds both stones.
TEST_F(TeamCommandsTest, AStoneThatStillWaitsReachesTheStockOnlyWithTheClaim) {
    constexpr int kSender = 909;
    enter("veteran");
    const Account before = account();
    ASSERT_TRUE(before.social.stonesFrom.contains(kSender));
    accepted("10087", {{"dst_player_id", std::to_string(kSender)}, {"stone", 1}});
    EXPECT_EQ(account().stones, before.stones);

    std::array expected = before.stones;
    // Kinds start at 1 and the array at 0, so a stone of kind 2 raises expected[1]. at() throws on
    // a kind out of range.
    for (const auto& [giver, kind] : before.social.stonesFrom) ++expected.at(kind - 1);
    // The stone sent in answer to the gift, read before the claim below collects it.
    ++expected.at(account().social.stonesFrom.at(kSender) - 1);
    const Json::Value player = accepted("10088")["player_data"];
    EXPECT_EQ(account().stones, expected);
    for (int kind = 1; kind <= kStoneKinds; ++kind)
        EXPECT_EQ(player[fmt::format("stone{}", kind)], expected.at(kind - 1)) << kind;
}

}  // namespace
}  // namespace sandbox
