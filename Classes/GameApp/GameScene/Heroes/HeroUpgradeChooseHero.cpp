#include "HeroUpgradeChooseHero.h"

#include "HeroData.h"
#include "HubLayers.h"
#include "ScreenRoutes.h"
#include "SelectorRow.h"
#include "ZOrders.h"

namespace vaskor {

Ref<HeroUpgradeChooseHero> HeroUpgradeChooseHero::create(const Ref<HeroData>& target) {
    return makeScreen<HeroUpgradeChooseHero>(VIEW_UPGRADE_HERO_CHOICE, target);
}

bool HeroUpgradeChooseHero::GetIn() {
    createInfo("选择升级英雄title.png", backButton({this, &HeroUpgradeChooseHero::returnSel}), sortButton());
    setbelowMenuEnabled(true);
    addHeroList({this, &HeroUpgradeChooseHero::SetUpdateHero});
    return true;
}

void HeroUpgradeChooseHero::dressRow(SelectorRow& row, const HeroData& hero) {
    row.setEnable(!target_ || target_->id != hero.id);
}

void HeroUpgradeChooseHero::setViewEnabled(bool enabled) {
    setbelowMenuVisible(enabled);
    setbelowMenuEnabled(enabled);
    setUpMenuEnabled(enabled);
    HeroPicker::setViewEnabled(enabled);
}

void HeroUpgradeChooseHero::feed(const Ref<HeroData>& hero) {
    _MainFrameView.add(Routes::createHeroFeeding(hero), {.z = Z_HERO_SCREEN});
    GetOut();
}

}  // namespace vaskor
