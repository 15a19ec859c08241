/*
 * Lists the offers of one payment channel and turns a tapped row into an order. The row's tag
 * carries the offer's id to zhifubaoView, which asks the server for an order; the answer arrives
 * in AlipayCallback, and pay hands its fields to the payment wrapper. The way back depends on
 * returnViewId, which stays 0 unless whoever opens the screen sets it.
 */
#include "storeCreditViewKpHub.h"

#include <limits>

#include "ActivityIds.h"
#include "DataRobot.h"
#include "GLJson.h"
#include "GLListSprite.h"
#include "GameData.h"
#include "Kp27Pay.h"
#include "MainFrameScene.h"
#include "PagedListView.h"
#include "Payload.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "storeListItemCreateor.h"

namespace vaskor {
namespace {

constexpr Rect kListWindow{54, 135, 538, 590};
constexpr Rect kRowTouchArea{54, 130, 538, 590};

constexpr char kPaymentChannel[] = "27";

struct Heap {
    int above;
    const char* picture;
};

// Sorted from the highest threshold down, because getImg takes the first one that the number
// exceeds. The comparison is strict: 201 gets the first picture, 200 the second, and 0 gets none.
constexpr Heap kHeaps[] = {
    {200, "任务_元宝4.png"}, {100, "任务_元宝3.png"}, {50, "任务_元宝2.png"}, {0, "任务_元宝1.png"}};

// The first five ids reopen the screen they name. The next four lead to a different one:
// VIEW_ELITE_STAGES, for instance, opens VIEW_ELITE and not the stages.
Ref<GlobalView> screenToReturnTo(int viewId) {
    switch (viewId) {
        case VIEW_ACTIVITIES:
        case VIEW_EXPLORE:
        case VIEW_ARENA:
        case VIEW_BAG_LIST:
        case VIEW_HERO_SELL: return Routes::create(viewId);
        case VIEW_EQUIP_DETAIL: return Routes::createBagList(BAG_LIST_EQUIPMENT);
        case VIEW_ELITE_STAGES: return Routes::create(VIEW_ELITE);
        case VIEW_BATTLEFIELD_STAGES: return Routes::create(VIEW_BATTLEFIELD);
        case VIEW_ACTIVITY_LIST: return Routes::create(VIEW_ACTIVITY_STAGES);
        default: return Routes::create(VIEW_STORE);
    }
}

}  // namespace

Ref<storeCreditViewKpHub> storeCreditViewKpHub::create() {
    return makeScreen<storeCreditViewKpHub>(VIEW_RECHARGE);
}

bool storeCreditViewKpHub::GetIn() {
    createInfo("充值title.png", backButton({this, &storeCreditViewKpHub::returnSel}),
               navButton("活动VIP特权按钮", {this, &storeCreditViewKpHub::goVipView}));
    loadSheet("res.shop");
    addList();
    // The bar that it shows must also work: a fight on the road leaves its tabs off, and a shortage on the
    // road leads here.
    setbelowMenuVisible(true);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(true);
    return true;
}

void storeCreditViewKpHub::addList() {
    // The filter works on a copy, so gameData keeps the offers of all channels. The copy is a
    // member because the page callback and the tap handler still read it after addList has
    // returned.
    shownOffers = gameData.reChargeList;
    std::erase_if(shownOffers, [](const auto& offer) { return offer->type != kPaymentChannel; });

    const auto list = add(PagedListView::create(), kListWindow.origin, 6);
    list->setAsc();
    list->loadRes("res.list.plist", "res.list.png");
    list->BindSelector(kListWindow.size, shownOffers.size(),
                       {this, &storeCreditViewKpHub::pullScrollViewDataForZhiFuBao});
}

void storeCreditViewKpHub::pullScrollViewDataForZhiFuBao(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, shownOffers.size())) {
        const ReChargeData& offer = *shownOffers[index];
        const auto row = GLListSprite::create("充值木框.png", {this, &storeCreditViewKpHub::zhifubaoView});
        // The offer's id and not its index, because zhifubaoView searches shownOffers by id.
        row->setTag(offer.id);
        row->setListRect(kRowTouchArea);
        list.addRow(row, storeListItemCreateor::getTopSprite(offer.title, offer.remark, getImg(offer.title),
                                                             offer.showprice));
    }
}

std::string storeCreditViewKpHub::getImg(const std::string& title) {
    // When leadingDigits yields no value, the largest int takes its place; that exceeds 200 and so
    // selects the first heap.
    const int ingots = GLJson::leadingDigits(title).value_or(std::numeric_limits<int>::max());
    for (const Heap& heap : kHeaps) {
        if (ingots > heap.above) return heap.picture;
    }
    return {};
}

void storeCreditViewKpHub::returnSel() {
    replaceWith(screenToReturnTo(returnViewId));
}

void storeCreditViewKpHub::goVipView() {
    // goTo is given just the view's id, so the activity to open is left in gameData, and before
    // the change of screen.
    gameData.riskViewId = ACTIVITY_VIP;
    goTo(VIEW_ACTIVITIES);
}

void storeCreditViewKpHub::zhifubaoView(Node& row) {
    const auto offer = findById(shownOffers, row.tag());
    if (!offer) return;
    // This id, built from the player's, accompanies the request. It stays in gameData if the order
    // is refused; otherwise pay replaces it with the server's order_id.
    gameData.payOrderId = GLPay::createOrderId(gameData.playerData.id);
    DataRobot::shareDataRobot().CreatePayOrder(gameData.payOrderId, offer->id, kPaymentChannel, "", "",
                                               {this, &storeCreditViewKpHub::AlipayCallback});
}

void storeCreditViewKpHub::AlipayCallback(const Answer& answer) {
    if (answer.ok()) pay(answer);
    // After the payment's own lines, and whatever the answer was.
    logLine(Payload::forLog(answer.json().raw()));
}

void storeCreditViewKpHub::pay(const Answer& order) {
    // From here on the server's id counts: the same value is kept in gameData and given to the
    // payment page.
    gameData.payOrderId = order["order_id"].text();
    Kp27Pay wrapper;
    wrapper.init();
    wrapper.payment({.id = gameData.payOrderId,
                     .subject = order["subject"].text(),
                     .body = order["body"].text(),
                     .amount = order["price"].integer(),
                     .callbackUrl = order["callback_url"].text()});
}

}  // namespace vaskor
