// How the hero detail is opened and left, and what its buttons do.
#include <algorithm>

#include "Answer.h"
#include "DataRobot.h"
#include "DetailOpener.h"
#include "EquipSelector.h"
#include "GLRes.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "HeroEvolveView.h"
#include "HeroUpgradeView.h"
#include "HubLayers.h"
#include "MainFrameScene.h"
#include "MainView.h"
#include "MessageBox.h"
#include "ReturnPaths.h"
#include "Routes.h"
#include "ZOrders.h"
#include "cardDetailView.h"
#include "heroView.h"

namespace vaskor {
namespace {

// What the detail's back button sets of the hub's menus once the opener has woken. The leader choice and the
// fragment list have set theirs in waking already, and get them set again here; any other opener is left with
// what its own waking sets, if anything.
void restoreHubMenusFor(int openerTag) {
    switch (openerTag) {
        case VIEW_SELECT_LEADER:
        case VIEW_LEARN_SKILL_HERO:
        case VIEW_ALLY_CHOICE:
        case VIEW_FRAGMENTS:
            setbelowMenuVisible(true);
            setbelowMenuEnabled(true);
            setUpMenuEnabled(true);
            return;
        // The sale does not switch the menus on as it wakes, and its system button would stay dead.
        case VIEW_HERO_SELL:
            setbelowMenuEnabled(true);
            setUpMenuEnabled(true);
            return;
        // The boss-team choice keeps the hub's bar hidden, since its own lies in the same place.
        case VIEW_TEAM_BOSS_HEROES: setUpMenuEnabled(true); return;
    }
}

}  // namespace

Ref<cardDetailView> cardDetailView::openMainPage(const Ref<HeroData>& hero) {
    return _MainFrameView.add(create(hero), {.z = Z_HERO_SCREEN});
}

Ref<cardDetailView> cardDetailView::openReadOnly(Node& opener, const Ref<HeroData>& hero) {
    return openReadOnly(opener, hero, opener.tag() == VIEW_ALLY_CHOICE ? VIEW_ALLY_CHOICE : 0, Z_HERO_DETAIL);
}

Ref<cardDetailView> cardDetailView::openReadOnly(Node& opener, const Ref<HeroData>& hero, int mode, int z) {
    auto detail = create(hero, mode);
    if (!detail) return nullptr;
    _MainFrameView.add(detail, {.z = z});
    detail->closeMenu();
    detail->changeMemuForGoEquipDetail();
    setbelowMenuEnabled(false);
    setUpMenuEnabled(false);
    detail->changeReturnBtn(opener);
    return detail;
}

void cardDetailView::closeMenu() {
    actionMenu_->setVisible(false);
    actionMenu_->setEnabled(false);
}

void cardDetailView::changeMemuForGoEquipDetail() {
    for (const EquipSlot slot : kEquipSlots) {
        slots_[slot].button->setHandler({this, [this, slot] { goEquipDetailView(slot); }});
        slots_[slot].button->setEnabled(slots_[slot].frame->visible());
    }
}

void cardDetailView::changeReturnBtn(Node& opener) {
    gameData.cardDetailMainPage = false;
    opener_ = opener.weak_from_this();
    backButton->setTag(opener.tag());
    backButton->setHandler({this, &cardDetailView::returnForShowList});
}

void cardDetailView::checkViewForBeginnersGuide() {
    Guide::heroDetailOpened(*this);
}

void cardDetailView::returnSel() {
    GameKit::playClickSound();
    gameData.cardDetailMainPage = true;
    if (Guide::active()) {
        GetOut();
        viewLayer.removeAllChildren();
        viewLayer.add(MainView::create());
    } else {
        viewLayer.add(heroView::create());
        GetOut();
    }
    Guide::heroDetailClosed();
}

void cardDetailView::returnForShowList() {
    GameKit::playClickSound();
    if (const auto opener = opener_.lock(); opener && opener->parent()) {
        if (auto* sleeper = dynamic_cast<DetailOpener*>(opener.get())) sleeper->openViewEnabled();
        restoreHubMenusFor(opener->tag());
    }
    GetOut();
}

void cardDetailView::Lock() {
    GameKit::playClickSound();
    GLUserData::setHeroLocked(hero->id, !GLUserData::isHeroLocked(hero->id));
    showLock();
}

void cardDetailView::showListForSkillLayer(EquipSlot slot) {
    GameKit::playClickSound();
    if (slots_[slot].equipment) return openEquipDetail(slots_[slot].equipment);
    GetOut();
    _MainFrameView.add(EquipSelector::create(slot, hero), {.z = Z_HERO_SCREEN});
}

// The piece is looked up as the slot is tapped, among those of the slot's own kind.
void cardDetailView::goEquipDetailView(EquipSlot slot) {
    GameKit::playClickSound();
    const WornEquip worn = hero->worn(slot);
    const auto equipment = std::ranges::find_if(gameData.equipList, [&](const auto& piece) {
        return piece->equip_type == slot && piece->id == worn.id;
    });
    if (equipment == gameData.equipList.end()) return;
    if (GLRes::hasPicture(GameData::getEquipIconFilename(worn.filesign))) openEquipDetail(*equipment);
}

void cardDetailView::openEquipDetail(const Ref<EquipData>& equipment) {
    Routes::openEquipDetail(equipment, *this);
    closeEquipMemu();
}

void cardDetailView::MenuItemSel(Node& sender) {
    GameKit::playClickSound();
    Guide::heroActionTapped();
    if (Guide::active() && !gameData.heroList.empty()) hero = gameData.getHeroListSort().front();
    preViewIDForUpgradeHero = tag();
    preViewIDForCheDimen = 0;

    // In the tutorial the tap has hidden the step, whose overlay goes on taking every touch unseen, so a tap
    // that opens nothing offers the step again.
    switch (sender.tag()) {
        case VIEW_HERO_UPGRADE: return Guide::feedingOpened(*openFeeding());
        case VIEW_HERO_EVOLVE: return openEvolution();
        case VIEW_HERO_SELL: return askToSell();
        default: return Guide::actionFailed();
    }
}

Ref<HeroUpgradeView> cardDetailView::openFeeding() {
    auto feeding = _MainFrameView.add(HeroUpgradeView::create(hero), {.z = Z_HERO_SCREEN});
    GetOut();
    return feeding;
}

void cardDetailView::tocardupgrade() {
    openFeeding()->tocardupgrade(true);
}

void cardDetailView::openEvolution() {
    const auto& rarities = gameData.uncommonLevelList;
    if (rarities.empty()) return Guide::actionFailed();
    const auto rarity = findBy(rarities, &UncommonLevelData::uncommon, hero->uncommon);
    _MainFrameView.add(HeroEvolveView::create(hero, (rarity ? rarity : rarities.back())->lv_limit),
                       {.z = Z_HERO_SCREEN});
    GetOut();
}

void cardDetailView::askToSell() {
    MessageBox::AskMsg(
        "确认出售", fmt::format("此英雄售价:{}铜钱,确认出售英雄【{}】?", hero->sell_price, hero->hero_name),
        hero->id, {this, &cardDetailView::confirmsell});
}

void cardDetailView::confirmsell(Node& button) {
    DataRobot::shareDataRobot().sellCard(std::to_string(button.userData<int>()),
                                         {this, &cardDetailView::sellCardFinish});
}

void cardDetailView::sellCardFinish(const Answer& answer) {
    if (!answer.ok()) return;
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    msglayer.removeAllChildren();
    gameData.delHeroList(answer["hero_id"]);
    MessageBox::showMsg("提示-出售成功.png");
    returnSel();
}

}  // namespace vaskor
