// The instances of the table singletons. They are all in one object, so that a reset cannot miss one.
#include <tuple>

#include "CatalogueTables.h"
#include "GameData.h"
#include "GateTables.h"
#include "RewardTables.h"

namespace vaskor {
namespace {

using Tables =
    std::tuple<MActivityFirstRecharge, MActivityGoLevel, MActivityContinueLanding, MActivityTotalLanding,
               MFirstContinueLoginReward, PvpReward, MVip, VipReward, MCardGroup, MSuit, MHandBook, ChatStone,
               MBoss, DimenGateCreate, DimenGateData, DimenGateTalkData>;

// Built on the first call, so code running during static initialisation can use the tables too.
// Lookup is by type, so a table type may stand in the tuple only once, or std::get will not
// compile.
Tables& tables() {
    static Tables instance;
    return instance;
}

}  // namespace

void resetGameData() {
    gameData = GameData();
    // Assigns into the existing object, so references from the share functions stay valid, but
    // iterators into the old lists do not.
    tables() = Tables();
}

MActivityFirstRecharge& MActivityFirstRecharge::shareMActivityFirstRecharge() {
    return std::get<MActivityFirstRecharge>(tables());
}

MActivityGoLevel& MActivityGoLevel::shareMActivityGoLevel() {
    return std::get<MActivityGoLevel>(tables());
}

MActivityContinueLanding& MActivityContinueLanding::shareMActivityContinueLanding() {
    return std::get<MActivityContinueLanding>(tables());
}

MActivityTotalLanding& MActivityTotalLanding::shareMActivityTotalLanding() {
    return std::get<MActivityTotalLanding>(tables());
}

// The five event tables share one row type, yet each is a struct of its own, which lets std::get
// tell them apart.
MFirstContinueLoginReward& MFirstContinueLoginReward::shareMFirstContinueLoginReward() {
    return std::get<MFirstContinueLoginReward>(tables());
}

PvpReward& PvpReward::sharePvpReward() {
    return std::get<PvpReward>(tables());
}

// After a reset this table is empty until filled again, and both of its VIP queries then return 0.
MVip& MVip::shareMVip() {
    return std::get<MVip>(tables());
}

VipReward& VipReward::shareVipReward() {
    return std::get<VipReward>(tables());
}

MCardGroup& MCardGroup::shareMCardGroup() {
    return std::get<MCardGroup>(tables());
}

MSuit& MSuit::shareMSuit() {
    return std::get<MSuit>(tables());
}

MHandBook& MHandBook::shareMHandBook() {
    return std::get<MHandBook>(tables());
}

ChatStone& ChatStone::shareChatStone() {
    return std::get<ChatStone>(tables());
}

MBoss& MBoss::shareMBoss() {
    return std::get<MBoss>(tables());
}

DimenGateCreate& DimenGateCreate::shareDimenGateCreate() {
    return std::get<DimenGateCreate>(tables());
}

// Despite the name, nothing is created per call: repeated calls return the same table with its
// rows.
DimenGateData& DimenGateData::shareDimenGateDataCreate() {
    return std::get<DimenGateData>(tables());
}

DimenGateTalkData& DimenGateTalkData::shareCreate() {
    return std::get<DimenGateTalkData>(tables());
}

}  // namespace vaskor
