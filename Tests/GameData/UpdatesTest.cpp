/*
 * Checks how later answers from the server change records that the store already holds: the
 * player, heroes, equipment, fragments, items, tasks, formations, allies and activities. A test
 * usually loads a starting state, applies an answer and reads the lists back in order. What
 * matters is which fields an answer may overwrite, since some updates refill a whole record, some
 * touch one field and some replace the list. Spoilt, empty and repeated input is mixed in to fix
 * what must survive it.
 */
#include "GLUserData.h"
#include "StoreTest.h"

namespace vaskor {
namespace {

using Updates = StoreTest;

TEST_F(Updates, AMergeTakesOnlyWhatTheBlockHoldsAndKeepsTheOldLimits) {
    PlayerData& player = gameData.playerData;
    gameData.createPlayerData(
        json(R"({"level":12, "coin":50, "ingot":9, "bag_limit":30, "isnew":1, "stone1":4, "stone2":4})"));

    // A present 0 is a value, so coin drops from 50 to 0, but null counts as absent and ingot
    // stays 9. The merge ignores isnew, and it ignores a stone1 at this level.
    player.merge(json(
        R"({"level":"13", "coin":0, "ingot":null, "bag_limit":35, "isnew":0, "stone1":99, "fight_val":"7197"})"));
    EXPECT_THAT((std::array{player.oldLevel, player.level}), ElementsAre(12, 13));
    EXPECT_THAT((std::array{player.oldBagLimit, player.bag_limit}), ElementsAre(30, 35));
    EXPECT_THAT((std::array{player.coin, player.ingot, player.isnew, player.stone1, player.fight_val}),
                ElementsAre(0, 9, 1, 4, 7197));

    // Stones are merged from the block "other", which stands for the whole set: stone2 is not in
    // it and falls from 4 to 0.
    player.merge(json(R"({"other":{"stone1":"7", "stone5":2}})"));
    EXPECT_THAT((std::array{player.stone1, player.stone2, player.stones(5), player.stones(6)}),
                ElementsAre(7, 0, 2, 0));
}

TEST_F(Updates, AnEditRefillsAHeroInPlace) {
    // Both catalogues hold a doubled id, and they resolve it differently: the first skill row
    // wins, but the last base hero row does.
    gameData.createSkillList(json(R"([{"id":3, "intro":"first"}, {"id":3, "intro":"second"}])"));
    gameData.createBaseHero(json(R"([{"id":8, "intro":"first"}, {"id":8, "intro":"last"}])"));
    const auto hero =
        gameData.addHero(json(R"({"id":"21", "hero_id":8, "active_skill_id":3, "hp":5, "crit":2})"));

    gameData.editHeroList(json(R"([{"id":"21", "hp":6, "active_skill_id":4}, {"id":"22"}])"));

    // This compares pointers: the edit must fill the existing record, so that others holding it
    // see the change. The unknown 22 is not added.
    EXPECT_THAT(gameData.heroList, ElementsAre(hero));
    EXPECT_EQ(hero->hp, 6);
    // An edit is a refill, not a merge, so crit, which it does not send, goes back to 0.
    EXPECT_EQ(hero->crit, 0);
    EXPECT_EQ(hero->cardIntro, "last");
    // Skill 4 is not in the catalogue, and the text found for the old skill stays.
    EXPECT_EQ(hero->activeSkillIntro, "first");
}

// Spoilt answers: a hero that no id names could never be found again, and showed as a blank one in the bag.
TEST_F(Updates, AHeroEntryWithoutAReadableIdIsNotAdded) {
    // Only the last two entries can be read as ids. Null, an empty object, text that is no number,
    // an array and a null id are passed over without stopping the rest.
    gameData.addHeroList(json(R"([null, {}, {"id":"x7", "filesign":"a"}, {"id":[21]}, {"id":null},
                                  {"id":"21", "filesign":"a"}, {"id":22}])"));
    EXPECT_THAT(ids(gameData.heroList), ElementsAre(21, 22));
    // addHero still returns a filled record when there is no id, but it does not put it in the
    // list.
    EXPECT_EQ(gameData.addHero(json(R"({"filesign":"b"})"))->filesign, "b");
    EXPECT_EQ(gameData.heroList.size(), 2);
}

TEST_F(Updates, ARemovedHeroFreesWhatItWoreAndLeavesTheBossTeam) {
    // The item with id 0 is a trap: a slot that holds nothing also has the id 0, so freeing what a
    // hero wore must not reach it.
    gameData.addEquip(
        json(R"([{"id":31, "state":1}, {"id":40, "state":1}, {"id":41, "state":1}, {"id":0, "state":1}])"));
    gameData.createTeamHeros(
        json(R"([{"id":"21", "weapon_id":31, "horse_id":40}, {"id":"22", "arom_id":41}])"));

    // Hero 99 is unknown and changes nothing. Hero 21 must leave both lists, and its items 31 and
    // 40 go back to state 0, while 41 is still worn by 22.
    gameData.delHeroList(json(R"([{"id":21}, {"id":99}])"));
    EXPECT_THAT(ids(gameData.heroList), ElementsAre(22));
    EXPECT_THAT(ids(gameData.bossTeamList), ElementsAre(22));
    EXPECT_THAT(column(gameData.equipList, &EquipData::state), ElementsAre(0, 0, 1, 1));

    gameData.delEquip(json(R"([{"id":"40"}, {"id":99}])"));
    EXPECT_THAT(ids(gameData.equipList), ElementsAre(31, 41, 0));
}

TEST_F(Updates, EquipmentQuotesTheFirstCatalogueRowAndLeavesOneRecordPerId) {
    // The catalogue is kept as raw JSON, so the lookup has to match the text "5" and the number 5
    // alike; the first matching row supplies the texts.
    gameData.equipUpgradeJson =
        json(R"([{"id":"5", "intro":"sword", "getway":"shop"}, {"id":5, "intro":"later", "getway":"no"}])");
    gameData.addEquip(json(R"([{"id":31, "equip_id":5}, {"id":31, "equip_id":6}, {"id":32, "equip_id":5}])"));

    const auto strengthened = gameData.getEquipItem(json(R"({"id":31, "equip_id":"5", "attack":"12"})"));
    EXPECT_THAT((std::array{strengthened->intro, strengthened->getway}), ElementsAre("sword", "shop"));
    EXPECT_EQ(strengthened->attack, 12);
    // The list still has its three entries, so getEquipItem returns its record without adding it.
    EXPECT_THAT(column(gameData.equipList, &EquipData::intro), ElementsAre("sword", "", "sword"));
    EXPECT_THAT(column(gameData.equipList, &EquipData::getway), ElementsAre("shop", "", "shop"));

    gameData.delEquip(json(R"([{"id":31}])"));
    // Each entry in the answer removes one record, the first with that id. Of the two with id 31,
    // the one with equip_id 5 goes and the one with 6 stays.
    EXPECT_THAT(column(gameData.equipList, &EquipData::equip_id), ElementsAre(6, 5));
    // The first entry takes the last 31 and the second finds nothing, which must not remove
    // another item.
    gameData.delEquip(json(R"([{"id":31}, {"id":31}])"));
    EXPECT_THAT(ids(gameData.equipList), ElementsAre(32));
}

TEST_F(Updates, SlotsReachTheFieldsOfTheirKind) {
    HeroData hero;
    // The ids are 30 plus the slot, so the fields below show by their numbers which slot reached
    // them.
    for (const EquipSlot slot : kEquipSlots)
        hero.setWorn(slot, {.id = 30 + slot, .name = "item", .level = slot});
    // Slot 4 lies past the last kind, so the write must be dropped without touching a neighbouring
    // field. Reading slot -1 likewise gives an empty item.
    hero.setWorn(4, {.id = 99});

    EXPECT_THAT((std::array{hero.weapon_id, hero.arom_id, hero.horse_id, hero.esoterica_id}),
                ElementsAre(30, 31, 32, 33));
    EXPECT_EQ(hero.worn(EQUIP_MOUNT).level, 2);
    EXPECT_EQ(hero.worn(-1).id, 0);
}

TEST_F(Updates, TheBattleArrayListsTheTeamTheAllyAndTheFreePlaces) {
    gameData.playerData.friend_pos = 2;
    // Hero 22 has inteam 2, which does not count as the player's team here, so place 4 remains
    // free. Hero 24 is in the team without a place.
    gameData.createHeroList(json(R"([{"id":21, "inteam":1, "pos":6}, {"id":22, "inteam":2, "pos":4},
                                     {"id":23, "inteam":1, "pos":0}, {"id":24, "inteam":1, "pos":-1}])"));
    gameData.updatePlayerFightForm();

    const auto& forms = gameData.playerData.fightFormList;
    // The order is team, ally, free places. The six places are 0, 2, 4, 6, 8 and 10; the heroes
    // take 6 and 0 and the ally 2, which leaves 4, 8 and 10. Hero 24 is listed at -1 but uses up
    // no place, hence seven entries.
    EXPECT_THAT(ids(forms), ElementsAre(21, 23, 24, FORM_ID_ALLY, 0, 0, 0));
    EXPECT_THAT(column(forms, &HeroForm::pos), ElementsAre(6, 0, -1, 2, 4, 8, 10));
}

TEST_F(Updates, ATeamAnswerNamesTheWholeTeamButASpoiltOneKeepsTheTeamItHas) {
    const auto setUp = [] {
        resetGameData();
        gameData.playerData.friend_pos = 10;
        gameData.playerData.fight_val = 500;
        gameData.createHeroList(json(R"([{"id":"21", "inteam":1, "is_leader":1, "pos":0},
                                         {"id":"22", "inteam":1, "is_leader":0, "pos":2},
                                         {"id":"23", "inteam":0, "is_leader":0, "pos":-1}])"));
    };
    // The three columns together are a snapshot that can be compared as a whole, so a change to
    // any one of them shows.
    const auto team = [] {
        return std::vector{column(gameData.heroList, &HeroData::inteam),
                           column(gameData.heroList, &HeroData::pos),
                           column(gameData.heroList, &HeroData::is_leader)};
    };
    const auto board = [] { return ids(gameData.playerData.fightFormList); };

    // 23 leads at 4 and 21 stays at 0, and 22 leaves; 99 is not the player's.
    setUp();
    gameData.adoptLineUp(json(R"({"hero":[{"id":"23", "inteam":1, "is_leader":1, "pos":4},
                                          {"id":21, "inteam":"1", "is_leader":0, "pos":0},
                                          {"id":"99", "inteam":1, "is_leader":0, "pos":2}],
                                  "player_data":{"fight_val":"620", "friend_pos":8}})"),
                         GameData::AllyPlace::Answered);
    // The answer is the complete team: 22 is not named in it, so it loses its place and gets -1,
    // although nothing says so outright.
    EXPECT_THAT(team(), ElementsAre(ElementsAre(1, 0, 1), ElementsAre(0, -1, 4), ElementsAre(0, 0, 1)));
    EXPECT_THAT(board(), ElementsAre(21, 23, FORM_ID_ALLY, 0, 0, 0));
    EXPECT_EQ(gameData.playerData.fight_val, 620);
    EXPECT_EQ(gameData.playerData.friend_pos, 8);

    setUp();
    // The setup runs once for the whole loop below, so an answer that changed something would also
    // fail the cases after it.
    const auto kept = team();
    const auto keptBoard = board();
    // A team is taken over whole or not at all. One entry that lacks a readable id, inteam,
    // is_leader or pos spoils the answer, even behind a good entry, and so does a team without a
    // leader or a number too large for its field.
    const char* spoilt[] = {
        R"({})",
        R"({"hero":null})",
        R"({"hero":7})",
        R"({"hero":"{}"})",
        R"({"hero":{"id":"21", "inteam":1, "is_leader":1, "pos":0}})",
        R"({"hero":[]})",
        R"({"hero":["{}"]})",
        R"({"hero":[{"inteam":1, "is_leader":1, "pos":0}]})",
        R"({"hero":[{"id":[], "inteam":1, "is_leader":1, "pos":0}]})",
        R"({"hero":[{"id":"21", "inteam":null, "is_leader":1, "pos":0}]})",
        R"({"hero":[{"id":"21", "inteam":1, "is_leader":"七", "pos":0}]})",
        R"({"hero":[{"id":"21", "inteam":1, "is_leader":1}]})",
        R"({"hero":[{"id":"21", "inteam":1, "is_leader":1, "pos":0}, {"id":"22", "pos":2}]})",
        R"({"hero":[{"id":"21", "inteam":1, "is_leader":0, "pos":0}, {"id":"22", "inteam":1, "is_leader":0, "pos":2}]})",
        R"({"hero":[{"id":"很长", "inteam":9223372036854775807, "is_leader":9223372036854775807, "pos":0}]})",
    };
    for (const char* answer : spoilt) {
        SCOPED_TRACE(answer);
        gameData.adoptLineUp(json(answer), GameData::AllyPlace::Answered);
        EXPECT_EQ(team(), kept);
        EXPECT_EQ(board(), keptBoard);
    }
    // An ally place that cannot be read keeps its own, and the leader answer never moves the ally.
    gameData.adoptLineUp(json(R"({"player_data":{"fight_val":"七", "friend_pos":null}})"),
                         GameData::AllyPlace::Answered);
    // Without the second argument the ally's place is not read, so the valid 4 is ignored and the
    // 10 from the setup remains.
    gameData.adoptLineUp(json(R"({"player_data":{"friend_pos":4}})"));
    EXPECT_EQ(gameData.playerData.friend_pos, 10);

    // The fight value is read as leniently as any number: a missing one is 0.
    const std::pair<const char*, int> fightValues[] = {{R"({"player_data":{"fight_val":"71点"}})", 71},
                                                       {R"({"player_data":{"fight_val":"七"}})", 0},
                                                       {R"({"player_data":{"fight_val":null}})", 0},
                                                       {R"({"player_data":{}})", 0},
                                                       {R"({"fight_val":640})", 0},
                                                       {R"({"player_data":{"fight_val":12.9}})", 12}};
    for (const auto& [answer, value] : fightValues) {
        // Starting from 500 keeps an untouched value from passing as a 0 that was read.
        gameData.playerData.fight_val = 500;
        gameData.adoptLineUp(json(answer));
        EXPECT_EQ(gameData.playerData.fight_val, value) << answer;
    }
}

TEST_F(Updates, AHeroRefreshThatCannotTellItsPlaceInTheTeamKeepsIt) {
    gameData.createHeroList(json(R"([{"id":"21", "inteam":1, "is_leader":1, "pos":4, "level":3}])"));
    // This reference outlives the edits only because they refill the record instead of replacing
    // it.
    const auto& hero = *gameData.heroList.front();
    const auto place = [&] { return std::array{hero.inteam, hero.is_leader, hero.pos}; };

    // The three place fields are exceptions to the refill: absent or unreadable, they keep their
    // values, where other fields fall back to their defaults.
    for (const char* spoilt :
         {R"([{"id":"21", "level":4}])", R"([{"id":"21", "inteam":null, "is_leader":[], "pos":"七"}])"}) {
        SCOPED_TRACE(spoilt);
        gameData.editHeroList(json(spoilt));
        EXPECT_THAT(place(), ElementsAre(1, 1, 4));
    }
    // The second answer sends no level, so the 4 from the first is gone again.
    EXPECT_EQ(hero.level, 0);
    // A readable 0 or -1 is an answer and not a gap, so this one does take the hero out of the
    // team.
    gameData.editHeroList(json(R"([{"id":"21", "inteam":0, "is_leader":"0", "pos":-1}])"));
    EXPECT_THAT(place(), ElementsAre(0, 0, -1));
}

TEST_F(Updates, SpareHeroesAreGroupedByPictureWithoutTheTeamAndTheLocked) {
    gameData.addHeroList(
        json(R"([{"id":21, "filesign":"a"}, {"id":22, "filesign":"b"}, {"id":23, "filesign":"a"},
                                  {"id":24, "filesign":"a", "inteam":2}, {"id":25, "filesign":"b"}])"));
    // The lock is set by hero id through GLUserData and not in the hero's record, so the list must
    // ask for it when it is built.
    GLUserData::setHeroLocked(25, true);

    // Heroes with the same picture stand together, the later one first. Hero 24 is missing because
    // of its inteam of 2, and 25 because of the lock.
    EXPECT_THAT(ids(gameData.getHeroListNoInteam()), ElementsAre(23, 21, 22));
    GLUserData::setHeroLocked(25, false);
    EXPECT_THAT(ids(gameData.getHeroListNoInteam()), ElementsAre(23, 21, 25, 22));
}

TEST_F(Updates, NamesAndPowers) {
    gameData.addHero(json(R"({"id":21, "filesign":"a"})"));
    EXPECT_EQ(gameData.getCardFilename(21), "hero_a_card.png");
    // An unknown hero gives a name with an empty picture part, not an empty name.
    EXPECT_EQ(gameData.getCardIconFilename(22), "hero__icon.png");

    EXPECT_EQ(GameData::getUncommonPower("7"), 7);
    // The rarity is compared as text: "07" would be 7 as a number, yet it gives -1 like the values
    // outside 1 to 7.
    for (const char* rarity : {"", "0", "8", "07"}) EXPECT_EQ(GameData::getUncommonPower(rarity), -1);
    EXPECT_EQ(GameData::getCardPower("强化魂"), 2);
    // The beginning of a known name is not enough and gets 100.
    EXPECT_EQ(GameData::getCardPower("强化"), 100);
}

TEST_F(Updates, AFragmentCountReplacesTheOldOne) {
    gameData.addChipList(json(R"({"id":51, "chip_id":5, "count":3, "chip_name":"old"})"));
    // Fragments are matched by chip_id here, so the entry with id 52 sets the count of record 51
    // to 7, not to 3 + 7, and leaves its id and name alone. A single object, as above, works like
    // a list of one.
    gameData.addChipList(
        json(R"([{"id":52, "chip_id":5, "count":7, "chip_name":"new"}, {"id":53, "chip_id":6}])"));
    gameData.addChipList({});
    // An edit is matched by id instead, here 53, and not by chip_id.
    gameData.editChip(json(R"({"id":53, "count":2})"));

    EXPECT_THAT(column(gameData.chipList, &ChipItem::count), ElementsAre(7, 2));
    EXPECT_EQ(gameData.chipList[0]->chip_name, "old");
    gameData.delChip(51);
    EXPECT_THAT(ids(gameData.chipList), ElementsAre(53));
}

TEST_F(Updates, OnlyAnItemListReplacesTheItems) {
    gameData.createMainPropertyList(json(R"([{"id":5, "property_id":5}])"));
    gameData.createPropertyList(json(R"([{"id":61, "property_id":5, "val":9}])"));

    // Anything but an array leaves the items as they are, even null; only a real list, which may
    // be empty, replaces them.
    for (const char* noList : {"null", "false", R"("")", R"({"id":62})", "7"}) {
        gameData.updateProperty(json(noList));
    }
    ASSERT_TRUE(GameData::FindProperty(ITEM_DRAW_TICKET));

    gameData.updateProperty(json(R"([{"id":62, "property_id":13, "num":2, "val":9}])"));
    EXPECT_FALSE(GameData::FindProperty(ITEM_DRAW_TICKET));
    EXPECT_EQ(GameData::FindProperty(ITEM_DIMENSION_KEY)->num, 2);
    // The val of 9 in the update is not taken over.
    EXPECT_EQ(GameData::FindProperty(ITEM_DIMENSION_KEY)->val, 0);

    gameData.updateProperty(json("[]"));
    EXPECT_THAT(gameData.propertyList, IsEmpty());
}

TEST_F(Updates, TasksChangeStateAreAddedAndAreRemoved) {
    gameData.createTaskList(
        json(R"([{"id":1, "state":-1, "title":"kept"}, {"id":2, "state":-1}, {"id":3, "state":1}])"));
    // For the known task only the state changes, so the title it does not send is kept; the
    // unknown 4 is added with its title.
    gameData.editTaskList(json(R"([{"id":1, "state":0}, {"id":4, "state":-1, "title":"added"}])"));

    // Tasks in state -1 come before those in state 0, in list order among themselves. Task 3, in
    // state 1, is left out.
    EXPECT_THAT(ids(gameData.getTaskBySort()), ElementsAre(2, 4, 1));
    EXPECT_THAT(column(gameData.taskList, &TaskData::title), ElementsAre("kept", "", "", "added"));

    // The task right behind a removed one is not skipped.
    gameData.addTaskList(json(R"({"id":4})"));
    // Both the edit and the line above brought a task 4, and one call must leave none.
    gameData.delTaskList(4);
    EXPECT_THAT(ids(gameData.taskList), ElementsAre(1, 2, 3));
}

TEST_F(Updates, TheLastFormationInUseWinsAndNoneKeepsIt) {
    gameData.createTroops(
        json(R"([{"id":1, "isuse":1}, {"id":2, "isuse":"1", "troops_name":"雁行"}, {"id":3}])"));
    // None of these is in use, so the player keeps formation 2 and its name, although the list
    // itself is replaced and no longer knows a name for 2.
    gameData.createTroops(json(R"([{"id":3, "troops_name":"方圆"}])"));

    EXPECT_EQ(gameData.playerData.usedTroopsId, 2);
    EXPECT_EQ(gameData.playerData.usedTroopsName, "雁行");
    EXPECT_EQ(gameData.getTroopsName(3), "方圆");
    EXPECT_EQ(gameData.getTroopsName(2), "");
}

TEST_F(Updates, OnlyAnAllyAnswerThatParsesReplacesTheAllies) {
    gameData.createFrightingFriend(R"({"state":true, "friend":[{"id":"71"}]})");
    // This takes the raw text of the answer, so it has to cope with text that is not JSON; the
    // allies then stay as they were.
    gameData.createFrightingFriend("<html>");
    EXPECT_THAT(ids(gameData.fightingFriendList), ElementsAre(71));

    // This one parses, and having no friend list it empties the allies.
    gameData.createFrightingFriend(R"({"state":false})");
    EXPECT_THAT(gameData.fightingFriendList, IsEmpty());
}

TEST_F(Updates, ActivitiesAreReplacedWithTheirStages) {
    const Json::Value activities = json(R"([{"id":1, "dup":[{"id":"12"}, {"id":"11"}]}, {"id":2}])");
    gameData.createActivity(activities);
    // Loading the same answer twice must double neither the activities nor the stages inside them,
    // which also keep the order they were sent in.
    gameData.createActivity(activities);

    ASSERT_THAT(ids(gameData.activityList), ElementsAre(1, 2));
    EXPECT_THAT(ids(gameData.activityList[0]->dup), ElementsAre(12, 11));
}

}  // namespace
}  // namespace vaskor
