// The requests of the equipment detail, and its ways out.
#include <algorithm>

#include "DataRobot.h"
#include "EquipDetailView.h"
#include "Equipping.h"
#include "GameData.h"
#include "GameKit.h"
#include "HeroEvolveView.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "RewardTables.h"
#include "cardDetailView.h"
#include "heroView.h"

namespace vaskor {
namespace {

constexpr int kQuickStrengthenVip = 3;
constexpr int kStageActivities = 2;
constexpr float kNoticeDelay = 0.1f;

}  // namespace

void EquipDetailView::returnSel() {
    GameKit::playClickSound();
    const Ref<Node> opener = parentNode_.lock();
    if (const auto detail = std::dynamic_pointer_cast<cardDetailView>(opener)) {
        detail->openEquipMemu();
        detail->refreshequipdata(equip_);
    } else if (const auto evolution = std::dynamic_pointer_cast<HeroEvolveView>(opener)) {
        evolution->showEvolution();
    } else if (const auto bag = std::dynamic_pointer_cast<heroView>(opener)) {
        bag->setView(BAG_LIST_EQUIPMENT);
    }
    GetOut();
}

// Strengthening

void EquipDetailView::UpgradeEquip() {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().UpgradeEquip(equip_->id, mustSucceed_,
                                             {this, &EquipDetailView::UpgradeEquipFin});
}

void EquipDetailView::QuickUpgradeEquip() {
    if (MVip::shareMVip().getVipLevel(gameData.playerData) < kQuickStrengthenVip) {
        return offerRecharge("VIP3可免费使用一键强化");
    }
    GameKit::playClickSound();
    DataRobot::shareDataRobot().QuickUpgradeEquip(equip_->id, {this, &EquipDetailView::UpgradeEquipFin});
}

void EquipDetailView::UpgradeEquipFin(const Answer& answer) {
    if (answer.ok()) {
        MainFrameScene::updatePlayerData(answer["player_data"], true);
        showStrengthened(answer);
    } else if (answer.code() == REPLY_CODE_NO_COINS) {
        return MainFrameScene::nonecoin();
    } else if (answer.code() == REPLY_CODE_NO_INGOTS) {
        return offerRecharge(answer.msg());
    } else {
        MessageBox::RollMsg(*this, answer.msg(), kNoticeDelay, kRed);
        // An attempt that failed by chance has been paid for too.
        MainFrameScene::updatePlayerData(answer["player_data"], true);
    }
    showFigures();
}

void EquipDetailView::showStrengthened(const Answer& answer) {
    if (const int gained = answer["strengthen_level"].integer(); gained < 2) {
        MessageBox::RollMsg(*this, "强化成功", kNoticeDelay, kGreen);
    } else {
        MessageBox::RollMsg(*this, fmt::format("强化暴击+{}", gained - 1), kNoticeDelay, kRed);
    }
    // An answer that does not say what the piece has become leaves it as it was, rather than blank.
    if (!answer["equip_data"].has("id")) return;
    const auto strengthened = gameData.getEquipItem(answer["equip_data"]);
    std::ranges::replace(gameData.equipList, findById(gameData.equipList, equip_->id), strengthened);
    equip_ = strengthened;
}

void EquipDetailView::offerRecharge(const std::string& reason) {
    MessageBox::AskMsg("提示", reason, {}, {this, &EquipDetailView::toNogolt}, {}, "充值");
}

void EquipDetailView::toNogolt() {
    const int from = gameData.heroDetailFromTag;
    GetOut();
    _MainFrameView.removeChildByTag(VIEW_HERO_DETAIL);
    MainFrameScene::getStorCredit(from == VIEW_BAG_LIST || from == VIEW_HERO_SELL ? from : VIEW_EQUIP_DETAIL);
}

// Taking off

void EquipDetailView::dropdownequip(Node& button) {
    DataRobot::shareDataRobot().unloadEquip(button.tag(), equip_->equip_type,
                                            {this, &EquipDetailView::unloadEquipFinish});
}

void EquipDetailView::unloadEquipFinish(const Answer& answer) {
    if (!answer.ok()) return;
    GameKit::playdrop();
    takeOff(answer["equip_id"].integer(), equip_->equip_type);
    // The team's fight value has changed with what the hero wears.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    if (const auto detail = std::dynamic_pointer_cast<cardDetailView>(parentNode_.lock())) {
        detail->refreshequip();
    }
    returnSel();
}

// The way to the activity in which suits are won

void EquipDetailView::togetpackage() {
    GameKit::playClickSound();
    setbelowMenuEnabled(true);
    DataRobot::shareDataRobot().getActiveList(kStageActivities, {this, &EquipDetailView::getFinish});
}

// The screens beneath go only once there is an activity to show in their place: a hero's page has hidden the
// hub's bars, and without it nothing would be left to tap. Without a suit activity nothing happens.
void EquipDetailView::getFinish(const Answer& answer) {
    if (!answer.ok()) return MessageBox::ConMsg("", answer.msg());
    gameData.createActivity(answer["activity_data"]);
    const auto activity = std::ranges::find_if(gameData.activityList,
                                               [](const auto& row) { return row->name.starts_with("套装"); });
    if (activity == gameData.activityList.end()) return;

    gameData.activityId = (*activity)->id;
    _MainFrameView.removeChildByTag(VIEW_HERO_DETAIL);
    _MainFrameView.removeChildByTag(VIEW_HERO_EVOLVE);
    MainFrameScene::toact();
    GetOut();
}

// Selling

void EquipDetailView::ConfirmSellEquip() {
    MessageBox::AskMsg("确认出售", "确认出售该装备?", {this, &EquipDetailView::sellequip});
}

void EquipDetailView::sellequip() {
    DataRobot::shareDataRobot().sellEquip(idList({equip_->id}), {this, &EquipDetailView::sellCardFinish});
}

void EquipDetailView::sellCardFinish(const Answer& answer) {
    if (!answer.ok()) return showRefusal(answer);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    gameData.delEquip(answer["equip_id"]);
    MessageBox::showMsg("提示-出售成功.png");
    if (const auto sale = viewLayer.childByTag<GlobalView>(VIEW_EQUIP_SELL)) sale->goTo(VIEW_EQUIP_SELL);
    GetOut();
}

}  // namespace vaskor
