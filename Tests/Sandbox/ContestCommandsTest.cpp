// The rules of the arena and the world boss that no journey meets.
#include "SandboxTest.h"
#include "WorldBoss.h"

namespace sandbox {
namespace {

using ContestCommandsTest = SandboxTest;

// A new player is turned away with code 2000, the veteran is let in. The expected list runs from
// 10 down to 1 and has no 8.
TEST_F(ContestCommandsTest, TheArenaIsClosedToTheYoungAndListsTheWorstRankFirst) {
    enter();
    EXPECT_EQ(refused("10024"), 2000);

    enter("veteran");
    const Json::Value answer = accepted("10024");
    std::vector<int> ranks;
    for (const Json::Value& opponent : answer["pvp_data"]) ranks.push_back(opponent["ranking"].asInt());
    EXPECT_EQ(ranks, (std::vector{10, 9, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(ContestCommandsTest, ARepeatedPurchaseIsChargedOnce) {
    enter("veteran");
    // Fights already used up and a rest still running give both purchases something to sell.
    edit([](Account& player) { player.daily.arenaFights = 5; });
    const int id = account().id;
    server->editWorld([id](World& world) { world.boss.restsUntil[id] = noon() + kBossRestSeconds; });
    const int ingots = account().ingot;
    // Each type is sent twice and accepted both times, yet the four requests together cost 20
    // ingots.
    for (const int type : {11, 11, 12, 12}) accepted("10058", {{"type", type}});
    EXPECT_EQ(account().ingot, ingots - 20);
    refused("10058", {{"type", 13}});
}

TEST_F(ContestCommandsTest, ASlainBossReturnsAfterTheRankingAndTheCountdown) {
    enter("veteran");
    server->editWorld([](World& world) {
        world.boss.hits = {{920, 500'000}};
        world.boss.slainAt = noon();
    });
    // Walks through both waiting phases: over is 1 during the ranking and -1 during the countdown.
    // The clock moves on by exactly the length of the phase just checked, so the order of the
    // pairs matters.
    for (const auto& [over, seconds] : {std::pair{1, kBossRankingSeconds}, {-1, kBossCountdownSeconds}}) {
        EXPECT_EQ(accepted("10072", {{"boss_id", 1}})["over"], over);
        EXPECT_EQ(accepted("10090")["new_boss"], false);
        refused("10058", {{"type", 12}});
        server->advanceClock(std::chrono::seconds(seconds));
    }
    // Both phases have passed, so the boss is announced as new and has health again.
    EXPECT_EQ(accepted("10090")["new_boss"], true);
    const Json::Value state = accepted("10072", {{"boss_id", 1}});
    EXPECT_EQ(state["over"], 0);
    EXPECT_GT(state["boss_data"]["hp"].asInt(), 0);
}

}  // namespace
}  // namespace sandbox
