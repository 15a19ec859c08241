// The recharge screen: the Kp27 platform's offers of ingots. A tap orders one from the game server and opens
// the platform's payment page. The screen never learns the outcome; the hub asks the server for it.
#pragma once

#include <vector>

#include "GlobalView.h"

namespace vaskor {

class PagedListView;
struct ReChargeData;

class storeCreditViewKpHub : public GlobalView {
public:
    static Ref<storeCreditViewKpHub> create();
    bool GetIn() override;

    // The heap of ingots that suits the number with which an offer's title begins; empty without one.
    static std::string getImg(const std::string& title);

    // Where the back button leads. 0, like any id that it does not know, means the shop hub.
    int returnViewId = 0;

private:
    void addList();
    void pullScrollViewDataForZhiFuBao(PagedListView& list, int page);

    void returnSel();
    void goVipView();
    // Orders the offer whose id is the row's tag.
    void zhifubaoView(Node& row);
    void AlipayCallback(const Answer& answer);
    // Hands the server's order to the platform's payment page.
    void pay(const Answer& order);

    std::vector<Ref<ReChargeData>> shownOffers;
};

}  // namespace vaskor
