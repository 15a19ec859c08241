// The login fill: turns the entry answer and the static tables of the data pack into the store's contents.
#include "CatalogueTables.h"
#include "GLRes.h"
#include "GameData.h"
#include "RewardTables.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

constexpr char kDataPack[] = "res.data.rzp";

// Null when the table is missing or damaged, which leaves its list empty and lets the login go on.
Json::Value loadStaticTable(const std::string& name) {
    auto table = GLJson::tryParse(GLRes::getFile(kDataPack, name).value_or(""));
    if (!table) engine::log("static table {} is missing or damaged", name);
    return table ? std::move(*table) : Json::Value();
}

template <class Row>
void refill(Table<Row>& table, JsonView rows) {
    table.modelList.clear();
    table.createData(rows);
}

// Shows in the log how far a login came.
void trace(int line = __builtin_LINE()) {
    engine::log("{}, {}", __FILE_NAME__, line);
}

// The skills and the hero catalogue come before the records that quote their descriptions, and the player
// record before the battle array, which places the ally at its `friend_pos`.
void fillPlayer(GameData& store, JsonView player) {
    store.createSkillList(loadStaticTable("skill.json"));
    store.createBaseHero(loadStaticTable("card.json"));
    store.createPlayerData(player["base_data"]);
    store.createEquip(player["equip_data"]);
    store.createDupList(player["dup_data"]);
    store.createSearchDupList(player["explore_data"]);
    store.Setexplore(player["explore"]);
    store.createTroops(player["troops_data"]);
    store.createPropertyList(player["property_data"]);
    store.createChipList(player["chip_data"]);
    store.createTeamHeros(player["hero_data"]);
    store.createTaskList(player["task_data"]);
    refill(MHandBook::shareMHandBook(), player["handbook"]);

    store.team_fight_val = player["team_fight_val"].integer();
    store.playerData.next_addphy_time = player["next_addphy_time"].integer();
    store.playerData.next_addwar_time = player["next_addwar_time"].integer();
    store.playerData.addphy_time_per = player["addphy_time_per"].integer();
    store.playerData.addwar_time_per = player["addwar_time_per"].integer();
    trace();
}

void fillStaticTables(GameData& store) {
    store.createCardUpgradeExpList(loadStaticTable("heroUpgradeExp.json"));
    store.createUncommonLevelList(loadStaticTable("uncommonUpgrade.json"));
    store.createEvolution(loadStaticTable("evolutionItem.json"));
    store.createExploreWaitTalk(loadStaticTable("waittalk.json"));
    refill(MCardGroup::shareMCardGroup(), loadStaticTable("cardgroup.json"));
    store.cardGroupList = MCardGroup::shareMCardGroup().modelList;
    trace();
}

void fillWorld(GameData& store, JsonView answer) {
    store.createReChargeList(answer["recharge_data"]);
    store.createMainPropertyList(answer["property_data"]);
    store.CreateSysData(answer["sys_data"]);
    store.createShopData(answer["shop_data"]);
    store.createTurnTableList(answer["turntable_data"]);
    store.createAd(answer["ad_data"]);
    store.createNoti(answer["noti"]);
    refill(VipReward::shareVipReward(), answer["vip_config"]);
    refill(MVip::shareMVip(), answer["sys_data"]["vip"]);
    refill(PvpReward::sharePvpReward(), answer["pvp_reward"]);
    refill(MSuit::shareMSuit(), answer["suit_data"]);
    refill(ChatStone::shareChatStone(), answer["stone_data"]);
    MBoss::shareMBoss().createData(answer["boss_data"]);
    trace();
}

void fillEvents(GameData& store, JsonView events) {
    refill(MActivityFirstRecharge::shareMActivityFirstRecharge(), events["first_recharge"]);
    refill(MActivityGoLevel::shareMActivityGoLevel(), events["go_level"]);
    refill(MActivityContinueLanding::shareMActivityContinueLanding(), events["continue_landing"]);
    refill(MActivityTotalLanding::shareMActivityTotalLanding(), events["cumulative_landing"]);
    refill(MFirstContinueLoginReward::shareMFirstContinueLoginReward(), events["first_continue_landing"]);
    store.activityInvite = events["invite"].raw();
    trace();
}

}  // namespace

void GameData::createLoginData(std::string_view answerText) {
    if (const auto answer = GLJson::tryParse(answerText)) createLoginData(JsonView(*answer));
}

void GameData::createLoginData(JsonView answer) {
    if (!answer["state"].flag()) return;

    fillPlayer(*this, answer["player_data"]);
    fillStaticTables(*this);
    fillWorld(*this, answer);
    fillEvents(*this, answer["activity"]);
    new_friend = answer["new_friend"].flag();
    secure_key = answer["secure_key"].text();
}

void GameData::createEquip(JsonView items) {
    equipUpgradeJson = loadStaticTable("equipUpgrade.json");
    equipList.clear();
    addEquip(items);
}

}  // namespace vaskor
