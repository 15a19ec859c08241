// The base of the screens on which heroes are chosen from rows with check boxes. A row's icon opens the
// hero's read-only detail, under which the picker sleeps.
//
//     bool ExampleView::GetIn() {
//         createInfo("示例title.png", backTo(VIEW_TEAM), sortButton());
//         addHeroList({this, &ExampleView::selectHeroItem});
//         return true;
//     }
#pragma once

#include "CardListView.h"
#include "Record.h"

namespace vaskor {

class SelectorRow;

class HeroPicker : public CardListView {
public:
    // The handler of a row's icon, which is tagged with the hero's id.
    void getHeroDetailView(Node& icon);

    // In the order shown. A row is tagged with its hero's index here.
    Records<HeroData> heroes;

protected:
    // Fills `heroes`, adds the list and shows its first page. `onRow` is called with the tapped row, which
    // has flipped its tick by then.
    void addHeroList(Handler onRow);

    // The heroes on offer in the order of a HeroSortKind; all of the player's unless overridden.
    virtual Records<HeroData> offeredHeroes(int kind) const;
    // Ticks or disables a new row.
    virtual void dressRow(SelectorRow& row, const HeroData& hero) {}
    // Called when the rows of a page are complete.
    virtual void pageFilled() {}

    // By the row's tag, so a copy of a row will do. Null for a tag that is no index.
    Ref<HeroData> heroOfRow(const Node& row) const;
    // The rows of the page shown; their contents are `listView->rowCompanions`.
    std::vector<Ref<SelectorRow>> pageRows() const;

private:
    void pullScrollViewDataForChooseHero(PagedListView& list, int page);
    void setSortScrollViewForhero(int kind) override;

    Handler onRow_;
};

}  // namespace vaskor
