/*
 * Tests the commands around gates by playing several users against one server. One user opens a
 * gate, later calls to enter switch to another user, and the gate number returned by open carries
 * the shared gate from one to the next. Exploration has to reach 100 before the boss can be
 * fought, so the order of the commands matters.
 */
#include "Figures.h"
#include "Gates.h"
#include "Players.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

class GateCommandsTest : public SandboxTest {
protected:
    static constexpr int kEasyGate = 41;

    int open(bool forAll, const std::string& invitees = "") {
        return accepted("10079",
                        {{"gate_id", kEasyGate}, {"forall", forAll}, {"friendid", invitees}})["gate_id"]
            .asInt();
    }

    Json::Value fightRequest(int gate) {
        Json::Value heroes;
        // The copy needs a name because teamOf hands out pointers, which the loop still reads.
        const Account player = account();
        for (const Hero* hero : teamOf(player))
            heroes.append(object({{"type", 0}, {"pos", hero->place}, {"hero_id", hero->id}}));
        return send("10005", {{"area", 101}, {"fight_type", 4}, {"boss_id", gate}, {"battle_array", heroes}});
    }
};

TEST_F(GateCommandsTest, OpeningCostsKeysAndAdmitsOnlyFriends) {
    enter("veteran");
    refused("10079", {{"gate_id", kEasyGate}, {"forall", false}, {"friendid", ""}});
    refused("10079", {{"gate_id", kEasyGate}, {"forall", false}, {"friendid", "901"}});
    const int gate = open(true);
    EXPECT_EQ(countOf(account().items, kGateKeyItem), 9);
    EXPECT_FALSE(fightRequest(gate)["state"].asBool()) << "the boss comes after the exploration";

    enter("stranger");
    EXPECT_FALSE(accepted("10090")["new_ddr"].asBool());
    EXPECT_TRUE(accepted("10077")["gate_list"].empty());
    // The gate was opened with forall true, yet someone who is not the veteran's friend is
    // refused.
    for (const char* command : {"10080", "10089", "10092"}) refused(command, {{"gate_id", gate}, {"id", 0}});
    refused("10079", {{"gate_id", kEasyGate}, {"forall", true}, {"friendid", ""}});
}

TEST_F(GateCommandsTest, WoundsLastAndEveryHumanIsRewardedOnce) {
    enter("veteran");
    // Kept now because account() follows whoever entered last.
    const int veteran = account().id;
    const int gate = open(true);
    enter();
    const Account before = account();
    server->editWorld([&](World& world) { befriend(world.player(veteran), world.player(before.id)); });
    EXPECT_TRUE(accepted("10090")["new_ddr"].asBool());

    while (accepted("10089", {{"gate_id", gate}})["finish_rate"].asInt() < 100) continue;
    const Json::Value chat = accepted("10092", {{"gate_id", gate}, {"id", 0}})["other_player_msg"];
    // The id is the last message already seen, so asking from 2 leaves out two messages.
    EXPECT_EQ(accepted("10092", {{"gate_id", gate}, {"id", 2}})["other_player_msg"].size(), chat.size() - 2);
    ASSERT_TRUE(fightRequest(gate)["state"].asBool());
    EXPECT_FALSE(accepted("10006")["is_pass"].asBool());
    const Json::Value state = accepted("10080", {{"gate_id", gate}});
    EXPECT_EQ(state["gate_state"].asInt(), 1);
    EXPECT_LT(state["gate"]["boss_hp_rate"].asInt(), 100);
    // Taken after the lost fight and before the veteran wins, so the 5000 coins checked below can
    // only come from the victory of another player.
    const Account waiting = account();

    enter("veteran");
    ASSERT_TRUE(fightRequest(gate)["state"].asBool());
    EXPECT_EQ(accepted("10006")["gold"].asInt(), 5000);
    accepted("10006");
    refused("10089", {{"gate_id", gate}});

    enter();
    EXPECT_EQ(account().coin, waiting.coin + 5000);
    EXPECT_EQ(std::ranges::count(account().tasks, "迷雾之门战利品", &Task::title), 3);
    EXPECT_EQ(accepted("10080", {{"gate_id", gate}})["gate_state"].asInt(), -1);
}

}  // namespace
}  // namespace sandbox
