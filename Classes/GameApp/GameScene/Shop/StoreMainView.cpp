/*
 * Puts the banner and four buttons on the shop frame and gives way to the screen whose button is
 * tapped. The handler for recharging is inherited, the other three are defined here.
 */
#include "StoreMainView.h"

#include "GLSprite.h"
#include "GameKit.h"
#include "Guide.h"
#include "storeFanPointGetCard.h"
#include "storeMoneyGetCard.h"
#include "storeView.h"

namespace vaskor {
namespace {

constexpr Point kBannerAt{320, 605};
constexpr Point kRechargeAt{165, 410};
constexpr Point kItemShopAt{470, 410};
constexpr Point kIngotDrawAt{185, 240};
constexpr Point kFriendshipDrawAt{470, 235};

}  // namespace

Ref<StoreMainView> StoreMainView::create() {
    return makeScreen<StoreMainView>(VIEW_STORE);
}

bool StoreMainView::GetIn() {
    GameKit::playInShop();
    addFrame();
    // When no advert is chosen nothing is added, and the buttons keep their fixed places.
    addBanner(kBannerAt);
    addButton("商店充值按钮", kRechargeAt, {this, &StoreMainView::showCreditList});
    addButton("商店商城按钮", kItemShopAt, {this, &StoreMainView::showstoreList});
    addButton("商店元宝抽奖按钮", kIngotDrawAt, {this, &StoreMainView::showmoney});
    addButton("商店基友点抽奖按钮", kFriendshipDrawAt, {this, &StoreMainView::showFanpoint});
    return true;
}

void StoreMainView::addButton(const std::string& stem, Point at, Handler handler) {
    // The stem names both faces: "商店充值按钮" gives "商店充值按钮1.png" and "商店充值按钮2.png".
    add(GLSprite::create(stem + "1.png", stem + "2.png", std::move(handler)), at);
}

void StoreMainView::showstoreList() {
    replaceWith(storeView::create());
}

void StoreMainView::showmoney() {
    // The guide receives the new screen itself, which replaceWith returns, so it is told only
    // after the replacement.
    Guide::ingotDrawOpened(*replaceWith(storeMoneyGetCard::create()));
}

void StoreMainView::showFanpoint() {
    replaceWith(storeFanPointGetCard::create());
}

}  // namespace vaskor
