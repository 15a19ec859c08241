/*
 * Defines the global gameData and turns JSON into the record lists that it holds. For the lists,
 * the create functions replace the content and the add functions append to it, while the finders
 * search them by id or by another key. Some steps read what others have filled: createPlayerData
 * needs skillList, and getEquipItem needs equipUpgradeJson, so those tables have to be there
 * first.
 */
#include "GameData.h"

#include "Shutdown.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

const ResetAtShutdown kReset{resetGameData};

}  // namespace

GameData gameData;

void GameData::createPlayerData(JsonView base) {
    playerData.read(base);
    // The intro is set only if skillList already holds the leader skill; otherwise
    // leaderSkillIntro stays as read left it.
    if (const auto skill = findById(skillList, playerData.leader_skill_id))
        playerData.leaderSkillIntro = skill->intro;
}

// Equipment.

void GameData::addEquip(JsonView items) {
    for (JsonView item : items) addEquipitem(item);
}

std::shared_ptr<EquipData> GameData::addEquipitem(JsonView item) {
    // emplace_back returns the stored element, so the caller shares the record in equipList and
    // sees later changes to it.
    return equipList.emplace_back(getEquipItem(item));
}

void GameData::delEquip(JsonView items) {
    // This is the id of the owned piece, not the catalogue's equip_id, which two pieces of the
    // same kind share.
    for (JsonView item : items) takeById(equipList, item["id"].integer());
}

// Builds a complete record without putting it in equipList, so it can also describe a piece that
// the player does not own. addEquipitem is the one that stores it.
std::shared_ptr<EquipData> GameData::getEquipItem(JsonView item) const {
    auto record = readRecord<EquipData>(item);
    const JsonView row = findEquipRow(record->equip_id);
    record->intro = row["intro"].text();
    record->getway = row["getway"].text();
    return record;
}

// Scans from the top and returns the first row with this catalogue id, or an empty view if there
// is none.
JsonView GameData::findEquipRow(int equipId) const {
    for (JsonView row : JsonView(equipUpgradeJson)) {
        if (row["id"].integer() == equipId) return row;
    }
    return {};
}

std::string GameData::getEquipIconFilename(std::string_view filesign) {
    return std::string(filesign) + ".png";
}

// Items.

void GameData::createPropertyList(JsonView items) {
    propertyList = readRecords<Property_data>(items);
}

void GameData::addPropertyList(JsonView items) {
    appendRecords(propertyList, items);
}

void GameData::addProperty(JsonView item) {
    propertyList.push_back(readRecord<Property_data>(item));
}

void GameData::createMainPropertyList(JsonView items) {
    mainPropertyList = readRecords<Property_data>(items);
}

void GameData::addMainPropertyList(JsonView items) {
    appendRecords(mainPropertyList, items);
}

void GameData::addMainProperty(JsonView item) {
    mainPropertyList.push_back(readRecord<Property_data>(item));
}

void GameData::updateProperty(JsonView items) {
    // Anything but an array leaves the current items alone; without this test it would go on to
    // replace the list.
    if (!items.isArray()) return;
    createPropertyList(items);
    // Only the login's "val" counts.
    for (const auto& item : propertyList) item->val = 0;
}

// Matches the kind of item, property_id, rather than the record's own id, and searches the global
// gameData whichever object it is called through.
std::shared_ptr<Property_data> GameData::FindProperty(int propertyId) {
    return findBy(gameData.propertyList, &Property_data::property_id, propertyId);
}

// Tasks.

void GameData::createTaskList(JsonView tasks) {
    taskList = readRecords<TaskData>(tasks);
}

// Takes one task object despite its name, which is how editTaskList can pass on a single element
// of its array.
void GameData::addTaskList(JsonView task) {
    taskList.push_back(readRecord<TaskData>(task));
}

// Merges by id: with only task 7 in the list, an answer with 7 and 9 updates 7 and appends 9. A
// known task takes over nothing but its state, and since the record is changed in place, whoever
// shares it sees the new state.
void GameData::editTaskList(JsonView tasks) {
    for (JsonView task : tasks) {
        if (const auto known = findById(taskList, task["id"].integer())) {
            known->state = task["state"].integer();
        } else {
            addTaskList(task);
        }
    }
}

void GameData::delTaskList(int id) {
    std::erase_if(taskList, [id](const auto& task) { return task->id == id; });
}

// One pass per state puts the unfinished tasks before the claimable ones and keeps the list order
// within each. A claimable, B unfinished and C claimable come out as B, A, C. Tasks in any other
// state are left out, and taskList itself is not reordered.
Records<TaskData> GameData::getTaskBySort() const {
    engine::log("task count {}", taskList.size());
    Records<TaskData> tasks;
    for (const TaskState state : {TASK_NOT_DONE, TASK_CLAIMABLE}) {
        for (const auto& task : taskList) {
            if (task->state == state) tasks.push_back(task);
        }
    }
    return tasks;
}

// Friends, allies and formations.

void GameData::createFriendList(JsonView friends) {
    friendList = readRecords<FriendData>(friends);
}

void GameData::createFrightingFriend(JsonView allies) {
    fightingFriendList = readRecords<FightingFriend>(allies);
    for (const auto& ally : fightingFriendList) engine::log("vip={}", ally->vip_level);
}

void GameData::createFrightingFriend(std::string_view answerText) {
    // Text that does not parse leaves fightingFriendList as it was.
    if (const auto answer = GLJson::tryParse(answerText)) createFrightingFriend(JsonView(*answer)["friend"]);
}

void GameData::createTroops(JsonView formations) {
    troopsList = readRecords<TroopsData>(formations);
    for (const auto& formation : troopsList) {
        // If several formations are marked as in use, the last one wins. If none is, playerData
        // keeps the id and name that it had.
        if (formation->isuse != 1) continue;
        playerData.usedTroopsId = formation->id;
        playerData.usedTroopsName = formation->troops_name;
    }
}

std::string GameData::getTroopsName(int id) const {
    const auto formation = findById(troopsList, id);
    // An unknown id gives an empty name, so callers need no null test.
    return formation ? formation->troops_name : "";
}

// The server's settings, offers and events.

void GameData::CreateSysData(JsonView settings) {
    sysData.read(settings);
    // The payment modes come inside the settings object but are kept in a list of their own, so
    // both are renewed together.
    payModeList = readRecords<PayModeData>(settings["payment_mode"]);
}

void GameData::createShopData(JsonView goods) {
    shopList = readRecords<ShopData>(goods);
}

void GameData::createReChargeList(JsonView offers) {
    reChargeList = readRecords<ReChargeData>(offers);
    for (const auto& offer : reChargeList) engine::logLine(offer->type);
}

void GameData::createAd(JsonView slides) {
    adList = readRecords<AdData>(slides);
}

void GameData::createNoti(JsonView notices) {
    notiList = readRecords<NotiData>(notices);
}

void GameData::createActivity(JsonView activities) {
    activityList = readRecords<ActivityData>(activities);
    for (const auto& activity : activityList) {
        engine::log("activity name : {}, {}, {}, {}", activity->name, activity->open, activity->close,
                    activity->intro);
        for (const auto& stage : activity->dup)
            engine::log("activity item name : {}, {}", stage->name, stage->join_times);
    }
}

void GameData::createTurnTableList(JsonView prizes) {
    turnTableList = readRecords<TurnTableData>(prizes);
}

// Appends a single prize, while createTurnTableList replaces them all.
void GameData::addTurnTableList(JsonView prize) {
    turnTableList.push_back(readRecord<TurnTableData>(prize));
}

std::shared_ptr<ShopData> GameData::FindShopdata(int goodId) {
    return findBy(gameData.shopList, &ShopData::good_id, goodId);
}

// The static tables.

void GameData::createSkillList(JsonView rows) {
    // Has to run before createPlayerData, which copies the leader skill's intro once and does not
    // look it up again when this list changes.
    skillList = readRecords<SkillData>(rows);
}

void GameData::createBaseHero(JsonView rows) {
    baseHeroList = readRecords<BaseHeroData>(rows);
}

void GameData::createCardUpgradeExpList(JsonView rows) {
    cardUpgradeExpList = readRecords<CardUpgradeExp>(rows);
}

void GameData::createUncommonLevelList(JsonView rows) {
    uncommonLevelList = readRecords<UncommonLevelData>(rows);
}

void GameData::createEvolution(JsonView rows) {
    evolutionList = readRecords<EvolutionData>(rows);
}

void GameData::createExploreWaitTalk(JsonView rows) {
    exploreWaitTalkList = readRecords<ExploreWaitTalkData>(rows);
}

std::string GameData::getSkillIntro(int skillId) const {
    const auto skill = findById(skillList, skillId);
    return skill ? skill->intro : "";
}

}  // namespace vaskor
