#include "HeroPicker.h"

#include "GCHeroListSelectorItem.h"
#include "GameData.h"
#include "HeroListItemCreateor.h"
#include "Paging.h"

namespace vaskor {

void HeroPicker::addHeroList(Handler onRow) {
    onRow_ = std::move(onRow);
    heroes = offeredHeroes(sortKind);
    addList();
    listView->BindSelector(kListWindow.size, heroes.size(),
                           {this, &HeroPicker::pullScrollViewDataForChooseHero});
}

Records<HeroData> HeroPicker::offeredHeroes(int kind) const {
    return GameData::getHeroListSortedBy(kind);
}

void HeroPicker::setSortScrollViewForhero(int kind) {
    heroes = offeredHeroes(kind);
}

void HeroPicker::pullScrollViewDataForChooseHero(PagedListView& list, int page) {
    showPage(page, heroes.size());
    showHeld(heroes.size(), gameData.playerData.bag_limit);
    for (const int index : rowsOfPage(page, heroes.size())) {
        const HeroData& hero = *heroes[index];
        const auto row = GCHeroListSelectorItem::create(hero, HERO_LIST_STYLE_MAGIC, onRow_);
        row->setTag(index);
        dressRow(*row, hero);
        list.addRow(row, HeroListItemCreateor::getTopSprite(hero, {this, &HeroPicker::getHeroDetailView}));
    }
    pageFilled();
}

void HeroPicker::getHeroDetailView(Node& icon) {
    openDetailOf(findById(heroes, icon.tag()));
}

Ref<HeroData> HeroPicker::heroOfRow(const Node& row) const {
    return row.tag() >= 0 && row.tag() < std::ssize(heroes) ? heroes[row.tag()] : nullptr;
}

std::vector<Ref<SelectorRow>> HeroPicker::pageRows() const {
    std::vector<Ref<SelectorRow>> rows;
    for (const auto& row : listView->rowItems) rows.push_back(std::static_pointer_cast<SelectorRow>(row));
    return rows;
}

}  // namespace vaskor
