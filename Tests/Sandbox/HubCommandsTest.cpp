/*
 * Tests the everyday commands outside battle: gauges, tasks, gifts, items, purchases, friends,
 * account binding and the activity page. A test enters a user, brings the account into the needed
 * state through edit or the server's clock, then sends commands and compares the answers with the
 * stored account. The clock starts at local noon, so the hours a test advances decide which day it
 * is on. Refusals go through refused, which also checks that the world stayed as it was.
 */
#include "Inventory.h"
#include "Progress.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using HubCommands = SandboxTest;

constexpr int kFirstVictoryTask = 503;

TEST_F(HubCommands, GaugesRegenerateUpToTheirLimitAndNotWhileFull) {
    enter();
    // Time spent with a full gauge must not count later. If it did, the 1390 seconds up to the
    // first check would give 7 points instead of 2.
    server->advanceClock(1000s);
    edit([](Account& account) { account.stamina.value = 50; });

    // At 180 seconds a point this gives 50 + 2 = 52, and the 30 seconds already run leave 150
    // until the next one. The other gauge is full, so its countdown is 0.
    server->advanceClock(2 * 180s + 30s);
    Json::Value player = accepted("10039")["player_data"];
    EXPECT_EQ(player["phy_strength"], 52);
    EXPECT_EQ(player["next_addphy_time"], 150);
    EXPECT_EQ(player["next_addwar_time"], 0);

    // Two hours are worth 40 points, enough to reach the limit, where the value stops and the
    // countdown returns to 0.
    server->advanceClock(2h);
    player = accepted("10039")["player_data"];
    EXPECT_EQ(player["phy_strength"], player["phy_strength_limit"]);
    EXPECT_EQ(player["next_addphy_time"], 0);
}

TEST_F(HubCommands, ATaskPaysOnceAndOnlyWhenDone) {
    enter();
    const int coins = account().coin;
    refused("10027", {{"task_id", kFirstVictoryTask}});
    // Records the deed without fighting, so the same claim that was just refused becomes payable.
    edit([](Account& account) { recordDeed(account, Goal::StagesWon); });
    EXPECT_EQ(accepted("10090")["task_data"][2]["state"], 0);
    EXPECT_EQ(accepted("10027", {{"task_id", kFirstVictoryTask}})["player_data"]["coin"], coins + 2000);
    refused("10027", {{"task_id", kFirstVictoryTask}});
}

TEST_F(HubCommands, ClaimingAllPaysEveryKindAndKeepsWhatALevelUpBrings) {
    enter();
    edit([](Account& account) {
        // Starts from an empty list so that the counts below come from the five gifts alone.
        account.tasks.clear();
        addFragments(account, 111, 4);
        for (const Reward& reward : {Reward{RewardKind::Exp, 400},
                                     {RewardKind::Hero, 2, 111},
                                     {RewardKind::Equipment, 1, 201},
                                     {RewardKind::Fragment, 3, 111},
                                     {RewardKind::Item, 2, kGateKeyItem}}) {
            sendGift(account, "礼物", "", reward);
        }
    });

    const Json::Value answer = accepted("10061");
    EXPECT_EQ(answer["hero_data"].size(), 2u);
    EXPECT_EQ(answer["equip_data"][0]["equip_id"], 201);
    // The answer carries the new total, 4 owned + 3 given = 7, and not the gain.
    EXPECT_EQ(answer["chip_data"][0]["count"], 7) << "the client replaces its count with this";
    EXPECT_EQ(answer["property_data"][0]["num"], 2);
    EXPECT_EQ(answer["player_data"]["ddr_key"], 2);
    EXPECT_EQ(answer["player_data"]["level"], 5);
    EXPECT_EQ(answer["player_data"]["exp"], 10);

    // The 400 experience raise the level during the claim, and that adds a gift of its own. It
    // must neither be lost nor be paid in the same sweep: the second claim takes it and the third
    // finds nothing.
    ASSERT_EQ(account().tasks.size(), 1u);
    EXPECT_EQ(account().tasks[0].title, "冲级奖励");
    accepted("10061");
    refused("10061");
}

TEST_F(HubCommands, AnItemIsUsedByItsRecordId) {
    enter();
    int potion = 0;
    int chest = 0;
    int ticket = 0;
    edit([&](Account& account) {
        account.stamina.value = 0;
        potion = addItems(account, 1, 1).id;
        chest = addItems(account, 10, 2).id;
        ticket = addItems(account, kDrawTicketItem, 1).id;
    });
    // 1 is the potion's kind, not the id of its record, so it must not match. The ticket has a
    // valid record but is not something this command can use.
    refused("10021", {{"property_id", 1}});
    refused("10021", {{"property_id", ticket}});

    Json::Value answer = accepted("10021", {{"property_id", potion}});
    EXPECT_EQ(answer["type"], 0);
    EXPECT_EQ(answer["property_data"]["id"], potion);
    // The last potion is reported with a count of 0, and the same id is refused afterwards.
    EXPECT_EQ(answer["property_data"]["num"], 0);
    EXPECT_EQ(answer["player_data"]["phy_strength"], 20);
    refused("10021", {{"property_id", potion}});

    answer = accepted("10021", {{"property_id", chest}});
    EXPECT_EQ(answer["type"], 1);
    EXPECT_EQ(answer["equip_data"][0]["id"], account().equipment.at(0).id);
}

TEST_F(HubCommands, TheDialogsGoodsDoWhatTheyPromise) {
    const Json::Value before = enter("veteran")["player_data"]["base_data"];
    const struct {
        const char* key;
        int good;
        int gain;
    } cases[] = {{"phy_strength", 2, 60},
                 {"war_will", 4, 60},
                 {"coin", 14, 50'000},
                 {"bag_limit", 6, 5},
                 {"equip_bag_limit", 7, 5}};
    for (const auto& row : cases) {
        const Json::Value player = accepted("10045", {{"good_id", row.good}})["player_data"];
        // Each row raises a different value, so the snapshot from the login stays valid as the
        // starting point for all five.
        EXPECT_EQ(player[row.key], before[row.key].asInt() + row.gain) << row.key;
    }
    // 380 is the price of the five goods together.
    EXPECT_EQ(account().ingot, before["ingot"].asInt() - 380);

    edit([](Account& account) { account.ingot = 49; });
    // Code 1003 means too few ingots, as opposed to 1004 for coins.
    EXPECT_EQ(refused("10045", {{"good_id", 2}}), 1003);
}

TEST_F(HubCommands, MidnightRenewsTheRefillsAndAMissedDayEndsTheStreak) {
    enter();
    // Enough ingots that the fourth purchase fails because of the daily count of three and not the
    // price.
    edit([](Account& account) { account.ingot = 1000; });
    for (int bought = 0; bought < 3; ++bought) accepted("10045", {{"good_id", 2}});
    refused("10045", {{"good_id", 2}});

    // From noon, 13 hours lead to one o'clock the next day. The purchase is possible again and the
    // streak grows to 2 without a new login. The following 48 hours skip a whole day, so the
    // streak starts over at 1.
    server->advanceClock(13h);
    EXPECT_EQ(accepted("10045", {{"good_id", 2}})["player_data"]["continue_login_day"], 2);
    server->advanceClock(48h);
    const Json::Value answer = enter();
    EXPECT_EQ(answer["player_data"]["base_data"]["continue_login_day"], 1);
    EXPECT_EQ(answer["activity"]["first_continue_landing"][2]["state"], 1);
    EXPECT_EQ(answer["activity"]["first_continue_landing"][3]["state"], -1);
}

TEST_F(HubCommands, ComputerPlayersAcceptAtOnceAndPeopleAreAsked) {
    // Bob needs a player before Ann can ask him, and his id is needed while she is the current
    // user.
    const int bob = server->account("bob").id;
    enter("ann");
    const int ann = account().id;
    EXPECT_EQ(accepted("10007", {{"friend_id", 901}})["player_data"]["friend_count"], 1);
    for (const int id : {901, ann, 5}) refused("10007", {{"friend_id", id}});
    // The count stays at 1 because Bob has only been asked.
    EXPECT_EQ(accepted("10007", {{"friend_id", bob}})["player_data"]["friend_count"], 1);

    enter("bob");
    EXPECT_EQ(accepted("10090")["new_friend"], true);
    // Asking back someone who has already asked counts as consent, and the friendship then appears
    // on Ann's side too.
    accepted("10007", {{"friend_id", ann}});
    EXPECT_EQ(accepted("10090")["new_friend"], false);
    EXPECT_TRUE(server->account("ann").social.friends.contains(bob));
}

TEST_F(HubCommands, BindingCannotTakeAnotherAccountsName) {
    enter("ann");
    refused("10059", {{"account", "name"}, {"pwd", "secret1"}, {"repwd", "secret2"}});
    accepted("10059", {{"account", "name"}, {"pwd", "secret1"}, {"repwd", "secret1"}});
    enter("bob");
    // The two passwords match here, so only the name already bound by Ann can be the reason.
    refused("10059", {{"account", "name"}, {"pwd", "secret3"}, {"repwd", "secret3"}});
}

TEST_F(HubCommands, TheActivityPageShowsUntilItIsAcknowledged) {
    server->editWorld([](World& world) { world.showNotices = true; });
    const Json::Value settings = enter()["sys_data"];
    EXPECT_EQ(settings["show_web"], true);
    // The address already contains a query, which is why the size is appended with an ampersand.
    EXPECT_EQ(transfer(settings["url"].asString() + "&w=640&h=960").status, 200);
    accepted("10054");
    EXPECT_EQ(enter()["sys_data"]["show_web"], false);
}

}  // namespace
}  // namespace sandbox
