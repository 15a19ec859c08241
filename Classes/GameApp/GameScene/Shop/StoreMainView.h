// The shop tab: an advertisement over the buttons of the recharge screen, the item shop and both card draws.
#pragma once

#include "ShopView.h"

namespace vaskor {

class StoreMainView : public ShopView {
public:
    static Ref<StoreMainView> create();
    bool GetIn() override;

    // Open the item shop, the draw for ingots and the draw for friendship points.
    void showstoreList();
    void showmoney();
    void showFanpoint();

private:
    void addButton(const std::string& stem, Point at, Handler handler);
};

}  // namespace vaskor
