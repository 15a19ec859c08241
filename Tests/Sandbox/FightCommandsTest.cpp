/*
 * Plays fights through the wave command 10005 and the result command 10006, and checks scripts,
 * payment, repeats, revives and refusals. The fixture builds the line-up from the current account,
 * sends single waves or a whole fight, and keeps the answers in waves. checkScript recomputes the
 * health of the cards from such an answer. Ambushes set on the account decide who falls, so that
 * defeats and losses come when a test needs them.
 */
#include <gmock/gmock.h>

#include "Figures.h"
#include "Road.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kThreeWaveStage = 1104;
constexpr int kLimitedActivityStage = 3102;
constexpr int kLastExplorationStage = 2303;
constexpr int kFriend = 909;
constexpr int kStranger = 901;
// The places on which a team's cards may stand: even numbers only, so a test can use 3 as an
// invalid one.
const std::set<int> kEveryPlace{0, 2, 4, 6, 8, 10};

class FightCommandsTest : public SandboxTest {
protected:
    // Lists the team as it stands now, with type -1 for heroes on the places in dead and 0 for the
    // others. The helping stranger comes last with type 1, on the place that the account keeps for
    // an ally.
    Json::Value battleArray(const std::set<int>& dead = {}) {
        const Account player = account();
        Json::Value entries = arrayOf(teamOf(player), [&](const Hero* hero) {
            return object(
                {{"type", dead.contains(hero->place) ? -1 : 0}, {"hero_id", hero->id}, {"pos", hero->place}});
        });
        entries.append(object({{"type", 1}, {"hero_id", kStranger}, {"pos", player.allyPlace}}));
        return entries;
    }

    // Wave 2 of stage 1104 is sent as dup_main_id 11, dup_id 1104 and area 102. It goes out
    // through send, so the caller can examine a refusal.
    Json::Value wave(int stage, int number, const Json::Value& entries) {
        return send("10005", {{"dup_main_id", stage / 100},
                              {"dup_id", stage},
                              {"area", 100 + number},
                              {"help_fight_player_id", kStranger},
                              {"battle_array", entries}});
    }

    Json::Value wave(int stage, int number) { return wave(stage, number, battleArray()); }

    /// Gives the result, and keeps the waves' answers in `waves`.
    Json::Value fightThrough(int stage) {
        // Answers of an earlier fight in the same test must not be counted with this one.
        waves.clear();
        do {
            // The number follows from the answers so far, so the first wave is 1. The loop ends
            // when a wave is refused or the fight is over; the state is asked first because only
            // an accepted wave is sure to have left a fight to look at.
            waves.push_back(wave(stage, static_cast<int>(waves.size()) + 1));
        } while (waves.back()["state"].asBool() && !account().fight->over());
        return accepted("10006");
    }

    std::vector<Json::Value> waves;
};

// Flattens the targets of all entries of one wave, in script order.
std::vector<Json::Value> targetsOf(const Json::Value& wave) {
    std::vector<Json::Value> targets;
    for (const Json::Value& entry : wave["fight_ani"]) {
        for (const Json::Value& target : entry["attack_target"]) targets.push_back(target);
    }
    return targets;
}

/// Follows every card's health through the script, and notes in `seen` what happened.
void checkScript(const Json::Value& wave, std::set<std::string>& seen) {
    // Health by position. Enemies are known from the start; cards of the player's side enter when
    // they are first a target.
    std::map<int, int> health;
    for (const Json::Value& enemy : wave["fight_enemy"])
        health[enemy["pos"].asInt()] = enemy["blood"].asInt();
    for (const Json::Value& entry : wave["fight_ani"]) {
        if (entry["type"] != 0) continue;
        const auto actor = health.find(entry["attack_src_pos"].asInt());
        // A card that is not in the map yet has not been hit, and so counts as alive.
        EXPECT_TRUE(actor == health.end() || actor->second > 0) << "the dead act";
        const int action = entry["attack_stype"].asInt();
        // An action outside 0 to 2 makes at throw, which fails the test.
        seen.insert(std::array{"damage", "heal", "buff"}.at(action));
        if (entry["attack_all"].asBool() && action == 0) seen.insert("area");
        for (const Json::Value& target : entry["attack_target"]) {
            // Keeps the health followed so far if the position is known, and otherwise starts from
            // the target's hp. The reference writes the new value back into the map.
            int& left = health.try_emplace(target["pos"].asInt(), target["hp"].asInt()).first->second;
            EXPECT_GT(left, 0) << "the dead are hit";
            // With 30 left, damage of 50 gives 0 rather than -20, so the script must say
            // surplus_hp 0 and die 1. Actions other than damage add their value.
            left = std::max(0, left + target["val"].asInt() * (action == 0 ? -1 : 1));
            EXPECT_EQ(target["surplus_hp"], left);
            EXPECT_EQ(target["die"] == 1, left == 0);
            if (target["val"] == 0) seen.insert("miss");
            if (target["iscrit"].asBool()) seen.insert("critical");
        }
    }
}

TEST_F(FightCommandsTest, TheVeteranWinsEveryOpenStageWithScriptsThatAddUp) {
    enter("veteran");
    // Enough for the cost of entry not to end the tour of stages early.
    edit([](Account& player) { player.warWill.value = 1000; });
    std::set<std::string> seen;
    for (const Table<Area>* areas : {&catalogue().battlefield, &catalogue().activities}) {
        for (const Area& area : *areas) {
            for (const Stage& stage : area.stages) {
                if (stage.minLevel > 40) continue;
                SCOPED_TRACE(stage.id);
                EXPECT_EQ(fightThrough(stage.id)["is_pass"], true);
                // A won fight has exactly one answer for each wave of the stage.
                EXPECT_EQ(waves.size(), stage.waves.size());
                for (const Json::Value& answer : waves) checkScript(answer, seen);
            }
        }
    }
    // Makes sure that the run really met all six kinds; otherwise the checks above could pass
    // without having seen them.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("damage", "heal", "buff", "area", "miss", "critical"));
}

TEST_F(FightCommandsTest, AFirstVictoryPaysWhatDroppedAndOpensTheNextStage) {
    enter();
    const Account before = account();
    // Stage 1102 is closed until 1101 is won; the same request is accepted at the end.
    EXPECT_EQ(wave(1102, 1)["state"], false);
    const Json::Value result = fightThrough(1101);

    int coins = 0;
    int chests = 0;
    for (const Json::Value& answer : waves) {
        for (const Json::Value& target : targetsOf(answer)) {
            // A target without a drop adds nothing, since JsonCpp reads an absent value as null
            // and that as 0.
            coins += target["drop"][0]["gold"].asInt();
            chests += target["drop"][0]["type"] == 1;
        }
    }
    EXPECT_EQ(result["gold"], coins);
    EXPECT_EQ(account().coin, before.coin + coins);
    EXPECT_EQ(chests, 1);
    // The hero gained stands last in the account, and the answer gives its id as text.
    EXPECT_EQ(result["reward"]["hero_data"][0]["id"], text(account().heroes.back().id));
    EXPECT_EQ(result["dup_star"], 3);
    EXPECT_EQ(result["dup_data"]["dup"]["id"], "1102");
    EXPECT_EQ(wave(1102, 1)["state"], true);
}

// The client goes on to the stage that a won stage boss names, without asking whether it may.
TEST_F(FightCommandsTest, AStageBossNamesOnlyANextStageThatThePlayerMayEnter) {
    enter("veteran");
    // Each row puts the player on a stage at a level and names the stage that the answer should
    // offer and the one where the player should then stand. With 2302 the level alone decides: at
    // 40 the player stays, at 42 he moves on to 2303.
    const struct {
        int stage;
        int level;
        std::string next;  // empty: none
        int position;
    } cases[] = {
        {2301, 40, "2302", 2302},
        {2302, 40, "", 2302},  // the next one needs level 42
        {2302, 42, "2303", 2303},
        {kLastExplorationStage, 42, "", kLastExplorationStage},
    };
    for (const auto& boss : cases) {
        const auto& [stage, level, next, position] = boss;
        SCOPED_TRACE(stage);
        edit([&](Account& player) {
            player.level = boss.level;
            // Puts the player right at the stage's boss; the exploration fields not named here go
            // back to their defaults.
            player.exploration = {.stage = boss.stage, .lastEvent = kStageBossEvent};
        });
        const Json::Value result = fightThrough(stage);
        ASSERT_EQ(result["is_pass"], true);
        const Json::Value& named = result["explore_dup_data"];
        // Without a next stage the answer still holds an object, an empty one, whose missing id
        // reads as an empty string below.
        ASSERT_TRUE(named.isObject());
        EXPECT_EQ(named["dup"]["id"].asString(), next);
        EXPECT_EQ(named.empty(), next.empty());
        if (!next.empty()) EXPECT_EQ(named["dup"]["state"], "0");
        EXPECT_EQ(account().exploration.stage, position);
        // Being named is not enough: the stage must really let the player in.
        if (!next.empty()) accepted("10018", {{"dup_main_id", stage / 100}, {"dup_id", std::stoi(next)}});
    }
}

TEST_F(FightCommandsTest, RepeatedRequestsNeitherChargeNorPayTwice) {
    enter("veteran");
    const Account before = account();
    const Stage& stage = *catalogue().findStage(kThreeWaveStage);
    for (int number = 1; number <= 3; ++number) {
        // The fight is not over yet, so there is no result to fetch.
        refused("10006");
        // Waves cannot be skipped: wave 2 is refused before wave 1, and wave 4 after the second.
        EXPECT_EQ(wave(stage.id, number + 1)["state"], false);
        const Json::Value answer = wave(stage.id, number);
        EXPECT_EQ(answer["dup_end"], number == 3);
        // The same wave again must give the very same answer, not a newly rolled one.
        EXPECT_EQ(wave(stage.id, number), answer);
    }
    const Json::Value result = accepted("10006");
    // Asked twice, the result is the same, and the coins below rise by one payment only.
    EXPECT_EQ(accepted("10006"), result);
    EXPECT_EQ(account().warWill.value, before.warWill.value - stage.cost);
    EXPECT_EQ(account().coin, before.coin + stage.coin);

    // The result has been fetched, so this first wave opens a new fight and costs a second entry.
    wave(stage.id, 1);
    EXPECT_EQ(account().warWill.value, before.warWill.value - 2 * stage.cost);
}

// A refused later wave tells that the first one arrived, so the next first wave is a new fight.
TEST_F(FightCommandsTest, AnEntryAfterARefusedLaterWaveIsCharged) {
    enter("veteran");
    const Account before = account();
    const Stage& stage = *catalogue().findStage(kThreeWaveStage);
    wave(stage.id, 1);
    Json::Value entries = battleArray();
    // An odd number is no place for a card, so the line-up is refused.
    entries[0]["pos"] = 3;
    EXPECT_EQ(wave(stage.id, 2, entries)["state"], false);
    EXPECT_EQ(account().warWill.value, before.warWill.value - stage.cost);
    // The refused wave left no trace in the fight; only the first one is recorded.
    EXPECT_EQ(account().fight->waves.size(), 1);

    EXPECT_EQ(wave(stage.id, 1)["state"], true);
    EXPECT_EQ(account().warWill.value, before.warWill.value - 2 * stage.cost);
    // No later wave was refused in between this time, so this counts as a repeat.
    EXPECT_EQ(wave(stage.id, 1)["state"], true);
    EXPECT_EQ(account().warWill.value, before.warWill.value - 2 * stage.cost) << "a repeat is not charged";
}

// The client revives between two waves when the answer of the wave that ended the fight was lost, and then
// asks for that wave again.
TEST_F(FightCommandsTest, AReviveBeforeTheLostLastWaveIsAskedAgainIsSold) {
    enter("veteran");
    edit([](Account& player) {
        // Maps a wave's number to the places whose cards fall in it: one card in the first wave,
        // the whole team in the second.
        player.ambushes = {{1, {0}}, {2, kEveryPlace}};
        player.coin = 5000;
    });
    wave(kThreeWaveStage, 1);
    wave(kThreeWaveStage, 2);
    // The rest of the test makes sense only if the second wave has ended the fight.
    ASSERT_TRUE(account().fight->over());
    // The first revive costs 1000 of the 5000 coins, although the fight is already over.
    EXPECT_EQ(accepted("10044", {{"times", 0}})["player_data"]["coin"], 4000);
    EXPECT_EQ(wave(kThreeWaveStage, 2)["state"], true);
    EXPECT_EQ(accepted("10006")["is_pass"], false);
    // Once the result has been fetched, there is no revive to buy.
    refused("10044", {{"times", 1}});

    edit([](Account& player) { player.ambushes = {{1, kEveryPlace}}; });
    wave(kThreeWaveStage, 1);
    EXPECT_EQ(refused("10044", {{"times", 0}}), 1) << "a lost first wave leaves nobody to revive";
}

TEST_F(FightCommandsTest, TheFallenStayOutAndRevivesGrowDearer) {
    enter("veteran");
    // No fight has begun yet, so nobody can be revived.
    refused("10044", {{"times", 0}});
    edit([](Account& player) {
        player.ambushes = {{1, {0, 2}}};
        player.coin = 3500;
    });
    wave(kThreeWaveStage, 1);
    EXPECT_EQ(account().fight->waves.at(0).fallen, 2);
    // times tells a repeat from a new revive. From 3500 coins the first costs 1000, its repeat
    // nothing, the second 2000; the 500 left do not pay for a third, which is refused with 1004.
    for (const auto& [times, coinsLeft] : {std::pair{0, 2500}, {0, 2500}, {1, 500}}) {
        EXPECT_EQ(accepted("10044", {{"times", times}})["player_data"]["coin"], coinsLeft);
    }
    EXPECT_EQ(refused("10044", {{"times", 2}}), 1004);

    const Json::Value second = wave(kThreeWaveStage, 2, battleArray({0, 2, 4, 6}));
    for (const Json::Value& entry : second["fight_ani"]) {
        // Entries without an acting card read as 1, which is none of the excluded places, and so
        // they pass.
        EXPECT_THAT(entry.get("attack_src_pos", 1).asInt(), testing::Not(testing::AnyOf(0, 2, 4, 6)));
    }
    wave(kThreeWaveStage, 3);
    EXPECT_EQ(accepted("10006")["pass_dup_star"], 1);
}

TEST_F(FightCommandsTest, ADefeatPaysNothing) {
    enter("veteran");
    edit([](Account& player) { player.ambushes = {{2, kEveryPlace}}; });
    const Account before = account();
    const Json::Value result = fightThrough(kThreeWaveStage);
    // The team falls in the second of three waves, so the third is not asked for.
    EXPECT_EQ(waves.size(), 2);
    EXPECT_EQ(result["is_pass"], false);
    // A defeat leaves the stars out of the answer instead of giving 0.
    EXPECT_FALSE(result.isMember("dup_star"));
    EXPECT_EQ(account().coin, before.coin);
    EXPECT_EQ(account().heroes, before.heroes);
    EXPECT_EQ(account().stars, before.stars);
}

TEST_F(FightCommandsTest, EntryIsRefusedWithoutWarWillEntriesOrASoundTeam) {
    enter("veteran");
    for (const JsonMember& fault : Members{{"pos", 3}, {"pos", 0}, {"hero_id", 7}, {"type", 1}}) {
        // Built anew for each fault, so that exactly one member is wrong at a time.
        Json::Value entries = battleArray();
        entries[0][fault.key] = fault.value;
        EXPECT_EQ(wave(kThreeWaveStage, 1, entries)["state"], false) << fault.key;
    }
    // Three entries are allowed, and the answers count down 2, 1, 0; the next one is refused with
    // a message.
    for (int left = 2; left >= 0; --left) {
        const Json::Value result = fightThrough(kLimitedActivityStage);
        EXPECT_EQ(result["activity_data"][0]["dup"][1]["player_join_times"], left);
    }
    EXPECT_EQ(wave(kLimitedActivityStage, 1)["msg"], "今日挑战次数已用完");
    // The stage without a daily limit is used here, so the refusal with 1001 comes from the empty
    // war will.
    edit([](Account& player) { player.warWill.value = 0; });
    EXPECT_EQ(wave(kThreeWaveStage, 1)["code"], 1001);
}

TEST_F(FightCommandsTest, OnlyFriendsDuel) {
    enter("veteran");
    // A duel goes through the same command as a stage, but names an opponent in place of a stage
    // and has a single wave.
    const auto duel = [&](int opponent) {
        return send("10005", {{"fight_type", 5},
                              {"fight_player_id", opponent},
                              {"area", 101},
                              {"battle_array", battleArray()}});
    };
    EXPECT_EQ(duel(kStranger)["state"], false);
    const Json::Value answer = duel(kFriend);
    EXPECT_EQ(answer["dup_end"], true);
    EXPECT_TRUE(answer["fight_player_troops_filesign"].isString());
    // The sign expected on the second enemy card is that of the friend's leader, read from the
    // world's own record of that player.
    EXPECT_EQ(answer["fight_enemy"][1]["filesign"], kindOf(leaderOf(server->world().player(kFriend))).sign);
    // A duel has a result like any fight but pays no gold.
    EXPECT_EQ(accepted("10006")["gold"], 0);
}

}  // namespace
}  // namespace sandbox
