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

}  // namespace

void GameData::createLoginData(std::string_view answerText) {
    if (const auto answer = GLJson::tryParse(answerText)) createLoginData(JsonView(*answer));
}

// The steps keep the server's order. What depends on it: the skills and the hero catalogue come before the
// records that quote their descriptions, the player record before the battle array (which places the ally at
// its `friend_pos`) and before the formation in use, and the secure key comes last.
void GameData::createLoginData(JsonView answer) {
    if (!answer["state"].flag()) return;
    const JsonView player = answer["player_data"];
    const JsonView events = answer["activity"];

    createSkillList(loadStaticTable("skill.json"));
    createPlayerData(player["base_data"]);
    createBaseHero(loadStaticTable("card.json"));
    createEquip(player["equip_data"]);
    createHeroList(player["hero_data"]);
    createReChargeList(answer["recharge_data"]);
    createDupList(player["dup_data"]);
    createSearchDupList(player["explore_data"]);
    Setexplore(player["explore"]);
    createTroops(player["troops_data"]);
    createPropertyList(player["property_data"]);
    createMainPropertyList(answer["property_data"]);
    CreateSysData(answer["sys_data"]);
    createChipList(player["chip_data"]);
    // The heroes once more, as new records, now with the boss team among them.
    createTeamHeros(player["hero_data"]);
    trace();

    createShopData(answer["shop_data"]);
    trace();
    createTaskList(player["task_data"]);
    trace();
    createTurnTableList(answer["turntable_data"]);
    trace();
    createCardUpgradeExpList(loadStaticTable("heroUpgradeExp.json"));
    trace();
    createUncommonLevelList(loadStaticTable("uncommonUpgrade.json"));
    trace();
    createEvolution(loadStaticTable("evolutionItem.json"));
    trace();
    createAd(answer["ad_data"]);
    trace();
    createNoti(answer["noti"]);
    trace();
    new_friend = answer["new_friend"].flag();
    trace();
    createExploreWaitTalk(loadStaticTable("waittalk.json"));
    trace();

    refill(MCardGroup::shareMCardGroup(), loadStaticTable("cardgroup.json"));
    cardGroupList = MCardGroup::shareMCardGroup().modelList;
    trace();
    refill(MHandBook::shareMHandBook(), player["handbook"]);
    trace();
    refill(VipReward::shareVipReward(), answer["vip_config"]);
    trace();
    refill(MActivityFirstRecharge::shareMActivityFirstRecharge(), events["first_recharge"]);
    trace();
    refill(MActivityGoLevel::shareMActivityGoLevel(), events["go_level"]);
    trace();
    refill(MActivityContinueLanding::shareMActivityContinueLanding(), events["continue_landing"]);
    trace();
    refill(MActivityTotalLanding::shareMActivityTotalLanding(), events["cumulative_landing"]);
    trace();
    refill(MVip::shareMVip(), answer["sys_data"]["vip"]);
    trace();
    refill(PvpReward::sharePvpReward(), answer["pvp_reward"]);
    trace();
    refill(MSuit::shareMSuit(), answer["suit_data"]);
    trace();

    activityInvite = events["invite"].raw();
    trace();
    MBoss::shareMBoss().createData(answer["boss_data"]);
    trace();
    refill(MFirstContinueLoginReward::shareMFirstContinueLoginReward(), events["first_continue_landing"]);
    trace();
    refill(ChatStone::shareChatStone(), answer["stone_data"]);
    trace();

    team_fight_val = player["team_fight_val"].integer();
    playerData.next_addphy_time = player["next_addphy_time"].integer();
    playerData.next_addwar_time = player["next_addwar_time"].integer();
    playerData.addphy_time_per = player["addphy_time_per"].integer();
    playerData.addwar_time_per = player["addwar_time_per"].integer();
    secure_key = answer["secure_key"].text();
    trace();
}

void GameData::createEquip(JsonView items) {
    equipUpgradeJson = loadStaticTable("equipUpgrade.json");
    equipList.clear();
    addEquip(items);
}

}  // namespace vaskor
