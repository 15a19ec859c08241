// The choice of the hero to feed. Both a row and the back button lead to a new feeding screen.
#pragma once

#include "HeroPicker.h"

namespace vaskor {

class HeroUpgradeChooseHero : public HeroPicker {
public:
    // `target` is the hero being fed so far, or null. The caller adds the screen to the content layer.
    static Ref<HeroUpgradeChooseHero> create(const Ref<HeroData>& target);

    explicit HeroUpgradeChooseHero(Ref<HeroData> target) : target_(std::move(target)) {}
    bool GetIn() override;

private:
    // The tabs are switched on as the choice is built.
    void hubOnEntry() override {
        setbelowMenuVisible(true);
        setUpMenuEnabled(true);
    }
    void dressRow(SelectorRow& row, const HeroData& hero) override;
    void setViewEnabled(bool enabled) override;
    void returnSel() { feed(target_); }
    void SetUpdateHero(Node& row) { feed(heroOfRow(row)); }
    void feed(const Ref<HeroData>& hero);

    Ref<HeroData> target_;
};

}  // namespace vaskor
