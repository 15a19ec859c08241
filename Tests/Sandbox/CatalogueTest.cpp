/*
 * Checks the game data for consistency: references between tables, the evolution of heroes, the
 * tables prepared for the client and the reading of JSON into structs. Most tests walk the whole
 * catalogue, so a new row is covered without a new test.
 */
#include "Catalogue.h"

#include <gtest/gtest.h>

#include "Serialisation.h"
#include "StaticTables.h"

namespace sandbox {
namespace {

// Looks the reward up in the table that its kind points to. A hero or a fragment must also not
// name a monster, and kinds without a table must leave the id at 0.
void expectKnown(const Reward& reward) {
    const Catalogue& all = catalogue();
    switch (reward.kind) {
        case RewardKind::Hero:
        case RewardKind::Fragment: EXPECT_FALSE(all.heroes.get(reward.id).monster); break;
        case RewardKind::Equipment: all.equipment.get(reward.id); break;
        case RewardKind::Item: all.items.get(reward.id); break;
        default: EXPECT_EQ(reward.id, 0);
    }
}

// `get` throws on an unknown id, which fails the test and names the id.
TEST(Catalogue, EveryReferenceNamesARow) {
    const Catalogue& all = catalogue();
    for (const HeroKind& hero : all.heroes) {
        EXPECT_EQ(all.skills.get(hero.normalSkill).slot, SkillSlot::Normal);
        EXPECT_EQ(all.skills.get(hero.activeSkill).slot, SkillSlot::Active);
    }
    for (const Table<Area>* areas : {&all.battlefield, &all.exploration, &all.activities}) {
        for (const Area& area : *areas) {
            for (const Stage& stage : area.stages) {
                // Compares addresses, not contents: if two stages shared an id, even in different
                // tables, the lookup could give only one of them and the other would fail here.
                EXPECT_EQ(all.findStage(stage.id), &stage) << "stage ids must be unique";
                for (const auto& wave : stage.waves) {
                    // Waves may name monsters and heroes alike, so only the existence of the row
                    // is checked.
                    for (const int monster : wave) all.heroes.get(monster);
                }
                for (const Drop& drop : stage.drops) expectKnown(drop.reward);
            }
        }
    }
    for (const Task& task : all.tasks) expectKnown(task.reward);
    for (const Drop& prize : all.rewards.wheel) expectKnown(prize.reward);
    for (const GateKind& gate : all.gates) {
        all.heroes.get(gate.boss);
        for (const Reward& reward : gate.rewards) expectKnown(reward);
    }
}

TEST(Catalogue, EveryHeroCanEvolveToItsHighestRarityAndNoFurther) {
    for (const HeroKind& hero : catalogue().heroes) {
        for (int rarity = hero.rarity; rarity <= hero.maxRarity; ++rarity) {
            // For a hero of rarity 2 with a highest rarity of 4, evolutions must exist at 2 and 3
            // and be absent at 4.
            EXPECT_EQ(catalogue().evolutionsOf(hero, rarity).empty(), rarity == hero.maxRarity) << hero.name;
        }
    }
}

TEST(Catalogue, StaticTablesHaveTheClientsForms) {
    auto tables = staticTables();
    EXPECT_TRUE(tables.at("error.txt").starts_with("管理员\r\n"));
    // Taken out because it is lines of text, while the loop below parses the rest as JSON.
    tables.erase("error.txt");
    EXPECT_EQ(tables.size(), 8u);
    for (const auto& [name, text] : tables) EXPECT_FALSE(parseJson(text).value().empty()) << name;

    const Json::Value card = parseJson(tables.at("card.json")).value()[0];
    EXPECT_EQ(card["name"], "赵云");
    // The number is expected as a string here.
    EXPECT_EQ(card["uncommon"], "1");
    EXPECT_EQ(card["normal_skill_name"], "突刺");
}

TEST(Serialisation, KeepsDefaultsForAbsentKeysAndNamesTheKeyOfAWrongShape) {
    const auto read = [](const char* text) { return fromJson<Drop>(parseJson(text).value()); };
    // The text names no count, so the 1 in the middle is the default that has to survive.
    EXPECT_EQ(read(R"({"reward": {"kind": "Item", "id": 5}})").reward, (Reward{RewardKind::Item, 1, 5}));
    try {
        read(R"({"reward": {"kind": "Dragon"}})");
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const std::runtime_error& error) {
        // The message leads through the nested keys, outermost first, to the wrong value.
        EXPECT_STREQ(error.what(), "reward: kind: expected a known name");
    }
}

}  // namespace
}  // namespace sandbox
