// The base of the lists that can show the player's hero fragments: a row per stack, which composes the hero
// once it is complete, under a header with the switch that lets universal fragments stand in.
#pragma once

#include "CardListView.h"
#include "engine/Label.h"

namespace vaskor {

class FragmentListView : public CardListView {
public:
    // Also switches the universal-first switch on again, which a fragment's hero detail switched off.
    void openViewEnabled() override;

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
    Ref<MenuItem> chipSwitchButton_;  // null until the header is built
    Ref<Sprite> chipFirstTick_;
};

}  // namespace vaskor
