// The base of the lists that can show the player's hero fragments: a row per stack, which composes the hero
// once it is complete, under a header with the switch that lets universal fragments stand in.
#pragma once

#include "CardListView.h"
#include "engine/Label.h"

namespace vaskor {

class FragmentListView : public CardListView {
protected:
    static constexpr Point kBagListAt{52, 135};

    // Adds the header and binds the list to the fragments.
    void chipList();

private:
    void setViewEnabled(bool enabled) override;

    void addHeader();
    void showUniversalCount();
    void fillChipPage(PagedListView& list, int page);
    bool universalFirst() const { return chipFirstTick_->visible(); }

    void mixChannelSelector();
    void mixChipRequest(Node& row);
    void mixChipFinish(const Answer& answer);
    void goHeroDetailForChip(Node& icon);

    Ref<Label> chipCountLabel_;
    Ref<Sprite> chipFirstTick_;
};

}  // namespace vaskor
