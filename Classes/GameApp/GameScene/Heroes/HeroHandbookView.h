// The handbook: a paged grid of the heroes of the catalogue, each of whom opens in the hero detail.
#pragma once

#include <span>

#include "CardListView.h"
#include "Record.h"

namespace vaskor {

class GLListSprite;
struct BaseHeroData;

class HeroHandbookView : public CardListView {
public:
    // Never null.
    static Ref<HeroHandbookView> create();

    bool GetIn() override;

private:
    // Back to the system menu.
    void returnSel();
    void pullScrollViewDataForHeroHandbookView(PagedListView& list, int page);
    void addGridRow(PagedListView& list, std::span<const Ref<BaseHeroData>> cards);
    Ref<Node> iconOf(const BaseHeroData& card);
    void getHeroDetail(Node& icon);
    void setViewEnabled(bool enabled) override;

    Records<BaseHeroData> shown_;
    // Every icon that a page has drawn.
    std::vector<Ref<GLListSprite>> icons_;
};

}  // namespace vaskor
