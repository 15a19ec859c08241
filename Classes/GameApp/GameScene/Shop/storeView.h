// The item shop: the list of goods. What was bought can be used at once.
#pragma once

#include "ShopView.h"

namespace vaskor {

struct ShopData;

class storeView : public ShopView {
public:
    static Ref<storeView> create();
    bool GetIn() override;

    // Asks whether to buy the good whose id is the row's tag.
    void ListItemClick(Node& row);
    // Buys the good whose id is the button's user data, an int.
    void ClickConfirm(Node& button);

private:
    void addList();
    Ref<Node> rowOf(const ShopData& good);

    void usegood(int goodId);
    void usegoodfin(const Answer& answer);
    void offerToUse(int recordId);
    void ConfirmUseItem(Node& button);
    void UserItemFin(const Answer& answer);
};

}  // namespace vaskor
