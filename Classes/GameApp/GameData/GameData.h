// The client's mirror of the player's state and the server's catalogues, and the values that one screen hands
// to the next. The login fills it and later answers update it; it tells nobody of a change, and only the main
// thread uses it. More tables live beside it in RewardTables.h, CatalogueTables.h and GateTables.h.
//
// An operation named create... replaces a list, add... appends, edit... changes the record with the same id
// and del... removes it. None can fail: an unknown id is skipped, and what is not an array counts as an empty
// one.
#pragma once

#include <string>
#include <string_view>

#include "ActivityData.h"
#include "ChipItem.h"
#include "DupItem.h"
#include "EquipData.h"
#include "FightingFriend.h"
#include "FriendData.h"
#include "HeroData.h"
#include "PlayerData.h"
#include "Property_data.h"
#include "ShopRecords.h"
#include "StaticRecords.h"
#include "SysData.h"
#include "TaskData.h"
#include "TroopsData.h"
#include "TurnTableData.h"
#include "Vocabulary.h"

namespace vaskor {

struct _MCardGroup;

class GameData {
public:
    // Fills the store and the tables from the entry answer and the data pack. An answer that does not parse
    // or whose "state" is false changes nothing. The hand-over values stay as they are.
    void createLoginData(std::string_view answerText);
    void createLoginData(JsonView answer);
    void createPlayerData(JsonView base);

    // Heroes.
    void createHeroList(JsonView heroes);
    // createHeroList, with the first nine heroes as the boss team.
    void createTeamHeros(JsonView heroes);
    void addHeroList(JsonView heroes);
    // Gives the record read from the entry. An entry without a readable "id" is not added: no later answer
    // could name that hero, and the bag would hold a blank one.
    std::shared_ptr<HeroData> addHero(JsonView hero);
    void editHeroList(JsonView heroes);
    // Takes objects with an "id". What the heroes wore becomes free.
    void delHeroList(JsonView heroes);
    // Fills `hero` from the object and looks up its descriptions. Its place in the team ("inteam",
    // "is_leader", "pos") stays as it was where the object holds no number for it.
    void getCardValue(JsonView object, HeroData& hero) const;
    // Takes over the team that a leader or member answer returns, and rebuilds the battle array. Its "hero"
    // names the whole team, so every other hero leaves it; a list of which any place cannot be read, or that
    // has no leader, leaves the team as it was. The fight value comes from its "player_data", read leniently
    // (a missing one is 0); the member answer's ally place too, but only where that holds a number.
    enum class AllyPlace { Kept, Answered };
    void adoptLineUp(JsonView answer, AllyPlace ally = AllyPlace::Kept);
    // Rebuilds the battle array: the team in list order, the ally's place, then the free places.
    void updatePlayerFightForm();

    // A copy of `heroList`: the leader, the team by rarity and level, then the rest by name.
    Records<HeroData> getHeroListSort() const;
    // A copy of the global store's `heroList` in the order of a HeroSortKind; by name for any other number.
    static Records<HeroData> getHeroListSortedBy(int kind);
    // The heroes that may be sold or fed (neither in the team nor locked), with equal pictures side by side.
    Records<HeroData> getHeroListNoInteam() const;

    // Picture names, by file sign or by the id of an owned hero.
    static std::string getCardFilename(std::string_view filesign);
    static std::string getCardIconFilename(std::string_view filesign);
    static std::string getEquipIconFilename(std::string_view filesign);
    std::string getCardFilename(int heroId) const;
    std::string getCardIconFilename(int heroId) const;
    std::string getFilesignFromHeroList(int heroId) const;

    // 1 to 7 for "1" to "7"; -1 for any other text.
    static int getUncommonPower(std::string_view rarity);
    // The stars that a rarity draws: one a point of its number, at most as many as the highest rarity has,
    // since a spoilt huge one would stall the game while it made them, and they would run off the picture.
    static int rarityStars(std::string_view rarity);
    // 1 to 3 for the three material cards, by name; 100 for any other hero.
    static int getCardPower(std::string_view heroName);

    // Equipment. createEquip also loads `equipUpgradeJson`.
    void createEquip(JsonView items);
    void addEquip(JsonView items);
    std::shared_ptr<EquipData> addEquipitem(JsonView item);
    // Takes objects with an "id".
    void delEquip(JsonView items);
    // A record with its descriptions that belongs to no list.
    std::shared_ptr<EquipData> getEquipItem(JsonView item) const;
    // The row of `equipUpgradeJson` for a catalogue id, or null.
    JsonView findEquipRow(int equipId) const;

    // The player's items, and the item catalogue ("main" properties).
    void createPropertyList(JsonView items);
    void addPropertyList(JsonView items);
    void addProperty(JsonView item);
    void createMainPropertyList(JsonView items);
    void addMainPropertyList(JsonView items);
    void addMainProperty(JsonView item);
    // Replaces the player's items by an answer's whole list; an answer without one changes nothing.
    void updateProperty(JsonView items);
    // The player's stack of that kind, or null.
    static std::shared_ptr<Property_data> FindProperty(int propertyId);

    // Fragments. The two list operations also take a single object.
    void createChipList(JsonView chips);
    void addChipList(JsonView chips);
    // For a kind already held, the server's "count" is the new total and replaces the old one.
    std::shared_ptr<ChipItem> addChip(JsonView chip);
    // Sets the "count" of the stack with that "id".
    void editChip(JsonView chip);
    void delChip(int id);

    // Tasks.
    void createTaskList(JsonView tasks);
    void addTaskList(JsonView task);
    // Sets the state of each known task and adds the unknown ones.
    void editTaskList(JsonView tasks);
    void delTaskList(int id);
    // The tasks not done, then the claimable ones.
    Records<TaskData> getTaskBySort() const;

    // Stages: "dup" is the battlefield, "search dup" the exploration.
    void createDupList(JsonView areas);
    void createSearchDupList(JsonView areas);
    // Sets the exploration position.
    void Setexplore(JsonView position);
    // Takes the area with the one stage ("dup") that a victory has opened; null means that all is cleared.
    void updateDupList(JsonView area);
    void updateSearchDupList(JsonView area);
    void updateDupStar(int areaId, int stageId, int stars);
    void clearallSearchDup();
    void openDupByPlayerLevel(int level);

    // Friends, allies and formations.
    void createFriendList(JsonView friends);
    Records<FriendData> getFriendList() const { return friendList; }
    // Takes the "friend" array of the ally-list answer, or that answer's whole text.
    void createFrightingFriend(JsonView allies);
    void createFrightingFriend(std::string_view answerText);
    // Also notes the formation in use in the player record.
    void createTroops(JsonView formations);
    std::string getTroopsName(int id) const;

    // The server's settings, offers and events.
    void CreateSysData(JsonView settings);
    void createShopData(JsonView goods);
    void createReChargeList(JsonView offers);
    void createAd(JsonView slides);
    void createNoti(JsonView notices);
    void createActivity(JsonView activities);
    void createTurnTableList(JsonView prizes);
    void addTurnTableList(JsonView prize);
    // The first good with that `good_id`, or null.
    static std::shared_ptr<ShopData> FindShopdata(int goodId);

    // The static tables.
    void createSkillList(JsonView rows);
    void createBaseHero(JsonView rows);
    void createCardUpgradeExpList(JsonView rows);
    void createUncommonLevelList(JsonView rows);
    void createEvolution(JsonView rows);
    void createExploreWaitTalk(JsonView rows);
    // A skill's description; empty for an unknown id.
    std::string getSkillIntro(int skillId) const;

    // What the player has.
    PlayerData playerData;
    Records<HeroData> heroList;
    Records<HeroData> bossTeamList;  // the same objects as in `heroList`
    Records<EquipData> equipList;
    Records<ChipItem> chipList;
    Records<Property_data> propertyList;
    Records<TaskData> taskList;
    Records<TroopsData> troopsList;
    Records<DupMainItem> dupList;
    Records<DupMainItem> searchDupList;
    Records<FriendData> friendList;
    Records<FightingFriend> fightingFriendList;
    int team_fight_val = 0;
    std::string secure_key;  // proves this login with every command; never log it

    // What the server offers.
    SysData sysData;
    Records<Property_data> mainPropertyList;
    Records<ShopData> shopList;
    Records<ReChargeData> reChargeList;
    Records<PayModeData> payModeList;
    Records<AdData> adList;
    Records<NotiData> notiList;
    Records<ActivityData> activityList;
    Records<TurnTableData> turnTableList;
    Json::Value activityInvite;  // an array of {"info"}

    // The static tables.
    Records<BaseHeroData> baseHeroList;
    Records<SkillData> skillList;
    Records<CardUpgradeExp> cardUpgradeExpList;
    Records<UncommonLevelData> uncommonLevelList;
    Records<EvolutionData> evolutionList;
    Records<ExploreWaitTalkData> exploreWaitTalkList;
    Records<_MCardGroup> cardGroupList;  // the rows of MCardGroup
    Json::Value equipUpgradeJson;        // the equipment catalogue

    // Badges, set by the hub's poll.
    bool new_friend = false;
    bool new_chat = false;
    bool new_phy = false;
    bool new_stone = false;
    bool new_boss = false;
    bool new_ddr = false;  // a dimension gate
    bool new_first_login = false;

    // Hand-over: the chosen battlefield ("fb") and elite area and stage.
    int fbMainId = 0;
    int fbDupId = 0;
    std::string fbDupName;
    int eliteMainId = 0;
    int eliteDupId = 0;
    std::string eliteDupName;

    // Hand-over: the exploration in progress.
    int dup_main_id = 0;
    int dup_id = 0;  // -1 after an area is finished
    int event_id = 0;
    int step = 0;
    int step_count = 0;
    std::string searchDupName;
    int exploreHeroId = 0;          // the walking hero; -1 for the leader
    Json::Value exploreEventJson;   // the answer of the current step
    Json::Value exploreFinishJson;  // the answer that finished the stage

    // Hand-over: dimension gates.
    int exploreGateMode = 0;  // EXPLORE_GATE_MODE while a gate is explored
    int exploreGateId = 0;
    int createGateId = 0;
    Records<FriendData> gateInviteList;
    bool gateInviteesChosen = false;  // until the friend chooser first confirms, all friends are invited

    // Hand-over: the next battle.
    std::string battleTitle;
    std::string battleSceneFilesign;
    float battleTimeUnit = 0;  // seconds; every battle motion lasts a multiple of it
    int bossGroupIndex = 0;    // the card group marked for the boss team; 0 for none

    // Hand-over: activities.
    int activityId = 0;
    int activityDupId = 0;
    std::string activityName;
    int riskViewId = 0;  // the activity hub's tab

    // Hand-over: the hero detail, the notice board and payment.
    bool cardDetailMainPage = false;  // it shows the card itself, not an equipment list
    int heroDetailFromTag = 0;        // the view id that it was opened from
    int noticeFlag = 0;               // not 0: show the notice board after login
    std::string noticeUrl;
    std::string payOrderId;
};

extern GameData gameData;

// Puts `gameData` and every table back into the state that a new process has.
void resetGameData();

}  // namespace vaskor
