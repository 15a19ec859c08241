#include "HeroScaleView.h"

#include <algorithm>

#include "Answer.h"
#include "DataRobot.h"
#include "GCHeroListSelectorItem.h"
#include "GLUserData.h"
#include "GameData.h"
#include "HeroListItemCreateor.h"

namespace vaskor {
namespace {

// How the file signs of the common heroes begin.
constexpr std::string_view kCommonSignPrefix = "10";

constexpr const char* kWornKeys[] = {"weapon_id", "arom_id", "horse_id", "esoterica_id"};

}  // namespace

Ref<HeroScaleView> HeroScaleView::create() {
    return makeScreen<HeroScaleView>(VIEW_HERO_SELL);
}

HeroScaleView::HeroScaleView()
    : SaleView({"已选择英雄", "提示-请先选择需要出售的英雄.png", "确认出售以下英雄?"}) {}

bool HeroScaleView::GetIn() {
    shown = forSale();
    std::ranges::stable_sort(shown, {}, &HeroData::filesign);
    addSale(navButton("筛选按钮", {this, &HeroScaleView::AutoSelect}));
    return true;
}

Records<HeroData> HeroScaleView::forSale() const {
    return gameData.getHeroListNoInteam();
}

void HeroScaleView::setSortScrollViewForhero(int kind) {
    shown = kind == SORT_BY_NAME ? forSale() : GameData::getHeroListSortedBy(kind);
    std::erase_if(shown,
                  [](const auto& hero) { return hero->inteam == 1 || GLUserData::isHeroLocked(hero->id); });
}

void HeroScaleView::addRow(PagedListView& list, int index) {
    const HeroData& hero = *shown[index];
    const auto row =
        GCHeroListSelectorItem::create(hero, HERO_LIST_STYLE_PRICE, {this, &HeroScaleView::itemSelected});
    row->setTag(index);
    row->setSelect(isChosen(hero));
    list.addRow(row,
                HeroListItemCreateor::getTopSpriteForSell(hero, {this, &HeroScaleView::getHeroDetailView}));
}

void HeroScaleView::AutoSelect() {
    chosen = shown;
    std::erase_if(chosen, [](const auto& hero) { return !hero->filesign.starts_with(kCommonSignPrefix); });
    showChoice();
    listView->refresh();
}

void HeroScaleView::getHeroDetailView(Node& icon) {
    gameData.heroDetailFromTag = VIEW_HERO_SELL;
    openDetailOf(findById(shown, icon.tag()));
}

void HeroScaleView::sendSale(const std::string& ids, const Callback<const Answer&>& reply) {
    DataRobot::shareDataRobot().sellCard(ids, reply);
}

void HeroScaleView::removeSold(const Answer& answer) {
    for (JsonView sold : answer["hero_id"]) {
        for (const char* key : kWornKeys) {
            if (const auto worn = findById(gameData.equipList, sold[key].integer()))
                worn->state = EQUIP_STATE_FREE;
        }
    }
    gameData.delHeroList(answer["hero_id"]);
}

}  // namespace vaskor
