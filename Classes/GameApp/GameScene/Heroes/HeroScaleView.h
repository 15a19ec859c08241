// The sale of the heroes who are neither in the team nor locked.
#pragma once

#include "HeroData.h"
#include "SaleView.h"

namespace vaskor {

class HeroScaleView : public SaleView<HeroData> {
public:
    // Never null.
    static Ref<HeroScaleView> create();

    HeroScaleView();
    bool GetIn() override;

private:
    Records<HeroData> forSale() const override;
    void addRow(PagedListView& list, int index) override;
    void sendSale(const std::string& ids, const Callback<const Answer&>& reply) override;
    void removeSold(const Answer& answer) override;
    void setSortScrollViewForhero(int kind) override;

    // Replaces the choice by all the common heroes.
    void AutoSelect();
    void getHeroDetailView(Node& icon);
};

}  // namespace vaskor
