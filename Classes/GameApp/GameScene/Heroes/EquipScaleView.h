// The sale of the equipment that nobody wears.
#pragma once

#include "EquipData.h"
#include "SaleView.h"

namespace vaskor {

class EquipScaleView : public SaleView<EquipData> {
public:
    // Never null.
    static Ref<EquipScaleView> create();

    EquipScaleView();
    bool GetIn() override;

private:
    Records<EquipData> forSale() const override;
    void addRow(PagedListView& list, int index) override;
    void sendSale(const std::string& ids, const Callback<const Answer&>& reply) override;
    void removeSold(const Answer& answer) override;

    static void goEquipDetailview(Node& picture);
};

}  // namespace vaskor
