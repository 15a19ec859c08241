// The choice of equipment for one slot of a hero. It stands in for the hero detail and ends by building that
// again, unless the player leaves to look for equipment.
#pragma once

#include "GlobalView.h"
#include "Record.h"
#include "Vocabulary.h"

namespace vaskor {

class PagedListView;
struct EquipData;
struct HeroData;

class EquipSelector : public GlobalView {
public:
    // The caller adds the screen to the hub at Z_HERO_SCREEN. Never null.
    static Ref<EquipSelector> create(EquipSlot slot, const Ref<HeroData>& hero);

    EquipSelector(EquipSlot slot, Ref<HeroData> hero) : slot_(slot), hero_(std::move(hero)) {}
    bool GetIn() override;

private:
    void addList();
    void addEmptyNotice(Menu& menu);
    void pullScrollViewData(PagedListView& list, int page);

    void useEquip(Node& row);
    void useEquipFinish(const Answer& answer);
    void unloadEquip();
    void unloadEquipFinish(const Answer& answer);
    void ReturnViewSel();
    void returnSel();
    void gotosearch();

    EquipSlot slot_;
    Ref<HeroData> hero_;
    Records<EquipData> candidates_;
};

}  // namespace vaskor
