// The rules of feeding, evolution, equipment and synthesis that the client's screens never let a player
// break.
#include "Figures.h"
#include "Inventory.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

// Gives a test a fresh player and puts heroes and equipment straight into the account, so that a
// refusal can be pinned to the one condition that is still unmet.
class GrowthTest : public SandboxTest {
protected:
    GrowthTest() { enter(); }

    int giveHero(int kind, int level = 1) {
        int id = 0;
        // The id is copied out inside the edit, so nothing holds on to the account's own record
        // afterwards.
        edit([&](Account& account) { id = addHero(account, kind, level).id; });
        return id;
    }
    int givePiece(int kind) {
        int id = 0;
        edit([&](Account& account) { id = addEquipment(account, kind).id; });
        return id;
    }
};

TEST_F(GrowthTest, FeedingRefusesTheHeroItselfTheTeamAndAnEmptyPurse) {
    const int hero = giveHero(107);
    const int food = giveHero(106);
    for (const std::string& eaten :
         {std::string("-1"), std::to_string(hero), std::to_string(account().leader)}) {
        refused("10011", {{"hero_id", hero}, {"eat_hero_id", eaten}});
    }
    // The food is now a valid one, which leaves the 99 coins as the only reason to refuse. Code
    // 1004 means too few coins.
    edit([](Account& account) { account.coin = 99; });
    EXPECT_EQ(refused("10011", {{"hero_id", hero}, {"eat_hero_id", text(food)}}), 1004);
}

TEST_F(GrowthTest, EvolutionNeedsTheLevelItsOwnPathAndFreeEquipment) {
    const int hero = giveHero(109, 20);
    const int sword = givePiece(201);
    refused("10036", {{"hero_id", hero}, {"evo_id", 407}});
    // Completes the pair of pieces 201 and 204 that this evolution uses up. From here on each
    // refusal has another cause: level 19 instead of 20, a path belonging to another hero, then a
    // sword that is being worn.
    givePiece(204);
    refused("10036", {{"hero_id", giveHero(109, 19)}, {"evo_id", 407}});
    refused("10036", {{"hero_id", hero}, {"evo_id", 401}});
    accepted("10028", {{"hero_id", hero}, {"equip_id", sword}});
    refused("10036", {{"hero_id", hero}, {"evo_id", 407}});

    accepted("10040", {{"hero_id", hero}, {"type", 0}});
    const Json::Value answer = accepted("10036", {{"hero_id", hero}, {"evo_id", 407}});
    EXPECT_EQ(answer["hero_data"][0]["hero_id"], 114);
    EXPECT_TRUE(account().equipment.empty());
}

TEST_F(GrowthTest, AFailedStrengtheningIsPaidFor) {
    const int piece = givePiece(201);
    edit([](Account& account) {
        account.level = 100;
        account.coin = 1'000'000;
        account.equipment.back().strengthening = 70;
    });
    for (int tries = 0; tries < 20; ++tries) {
        const Account before = account();
        // A success goes round again, with a new snapshot because coins and strengthening have
        // moved. A false state could also be a plain refusal, and the falling coins below tell the
        // two apart.
        if (send("10063", {{"equip_id", piece}, {"useIngot", false}})["state"].asBool()) continue;
        EXPECT_LT(account().coin, before.coin);
        EXPECT_EQ(account().equipment.back().strengthening, before.equipment.back().strengthening);
        return;
    }
    FAIL() << "no attempt failed";
}

TEST_F(GrowthTest, SynthesisTakesOnlyAnOfferedKindForFourOwnedCopies) {
    int stack = 0;
    // Names the same stack for all four chips, so the count in that stack decides. The stack is
    // captured by reference because its id is only known after the first fragments are added.
    const auto choose = [&](int kind) {
        return send("10085", {{"chip_id", kind},
                              {"chip_1", stack},
                              {"chip_2", stack},
                              {"chip_3", stack},
                              {"chip_4", stack}})["state"]
            .asBool();
    };
    const int offered = accepted("10084")["chip_data"][0]["id"].asInt();
    edit([&](Account& account) { stack = addFragments(account, offered, 3).id; });
    EXPECT_FALSE(choose(offered));

    edit([&](Account& account) { addFragments(account, offered, 5); });
    EXPECT_FALSE(choose(101));
    EXPECT_TRUE(choose(offered));
    EXPECT_FALSE(choose(offered));
    // 3 + 5 copies make 8, four are spent and one is gained, which leaves 5. The second attempt
    // was therefore refused with enough copies in hand, because the offer had been used.
    EXPECT_EQ(countOf(account().fragments, offered), 5);
}

}  // namespace
}  // namespace sandbox
