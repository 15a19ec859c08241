// The choice of the boss team: up to nine heroes, each of whom costs half their leadership in war will. It
// stands on the hub layer, and the choice is kept on the device only.
#pragma once

#include <cstdint>

#include "HeroPicker.h"

namespace vaskor {

class BossChooseHeros : public HeroPicker {
public:
    static Ref<BossChooseHeros> create(Ref<HeroData> boss);

    explicit BossChooseHeros(Ref<HeroData> boss) : hero(std::move(boss)) {}

    bool GetIn() override;
    void onEnter() override;

private:
    Records<HeroData> offeredHeroes(int kind) const override;
    void dressRow(SelectorRow& row, const HeroData& candidate) override;
    void pageFilled() override { chkWitchcraft(); }
    void setViewEnabled(bool enabled) override;

    void addBottomBar();
    void showChoice();
    std::int64_t witchcraftSum() const;
    // Enables the rows that may be ticked or unticked.
    void chkWitchcraft();

    void selectHeroItem(Node& row);
    void submitBossChooseHeros();
    void returnSel();

    Ref<HeroData> hero;  // the boss, for the way back
    Records<HeroData> chosen;
    Ref<Label> countLabel;
    Ref<Label> costLabel;
    Ref<MenuItem> confirmButton;
};

}  // namespace vaskor
