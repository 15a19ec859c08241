/*
 * Checks that selling, fragment and skill commands refuse requests that break their rules. Ids are
 * read from the account and from earlier answers rather than written down.
 */
#include "SandboxTest.h"

namespace sandbox {
namespace {

using BagCommandsTest = SandboxTest;

TEST_F(BagCommandsTest, WhatIsInUseIsNotSoldAndSpoilsTheWholeSale) {
    enter("veteran");
    const Account before = account();
    // The last hero and the last piece serve as the spare ones. Each is listed together with one
    // in use, and the whole list has to be refused.
    const std::string spareHero = std::to_string(before.heroes.back().id);
    const std::string sparePiece = std::to_string(before.equipment.back().id);
    refused("10010", {{"card_id", spareHero + "," + std::to_string(before.leader)}});
    refused("10031", {{"equip_ids", sparePiece + "," + std::to_string(before.heroes.front().worn[0])}});
    refused("10010", {{"card_id", ""}});
}

TEST_F(BagCommandsTest, UniversalFragmentsStandInOnlyUpToTheirShare) {
    enter();
    edit([](Account& account) {
        account.fragments = {{20, 111, 6}};
        account.universalFragments = 9;
    });
    // Both requests are refused although 9 universal fragments are in stock.
    refused("10030", {{"chip_id", 20}, {"power_num", 3}});
    refused("10030", {{"chip_id", 20}, {"power_num", 4}});
}

TEST_F(BagCommandsTest, OnlyTheRolledSkillIsLearntAndOnlyOnce) {
    enter("veteran");
    const int hero = account().leader;
    refused("10042", {{"uncommon", "9"}});
    const int skill = accepted("10042", {{"uncommon", "1"}})["skill_data"]["skill_id"].asInt();
    // A wrong level does not use up the roll: the same skill at level 1 is accepted next, and
    // refused once it has been learnt.
    refused("10043", {{"hero_id", hero}, {"skill_id", skill}, {"skill_level", 7}});
    accepted("10043", {{"hero_id", hero}, {"skill_id", skill}, {"skill_level", 1}});
    refused("10043", {{"hero_id", hero}, {"skill_id", skill}, {"skill_level", 1}});
}

}  // namespace
}  // namespace sandbox
