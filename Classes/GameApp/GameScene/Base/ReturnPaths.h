// There is no stack of screens. A screen that can be opened from several places finds here the view id of
// the one to build again when it closes; 0 means none.
#pragma once

namespace vaskor {

extern int preViewIDForMoney;        // the recharge screen
extern int preViewIDForSale;         // the hero and equipment sales, which otherwise return to the bag
extern int preViewIDForUpgradeHero;  // the feeding screen

// Not a view id: 1 sends the sale and feeding screens back to the dimension gates, whatever the above say.
extern int preViewIDForCheDimen;

void clearReturnPaths();

}  // namespace vaskor
