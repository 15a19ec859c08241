/*
 * Gives the shop's screens their frame and their advertisement, and holds the two ways out that
 * they share. A tap on the banner takes the same way to the recharge screen as showCreditList.
 */
#include "ShopView.h"

#include "GLSprite.h"
#include "GameData.h"
#include "Sheets.h"
#include "engine/Random.h"
#include "storeCreditViewKpHub.h"

namespace vaskor {
namespace {

constexpr char kFirstRechargeAdvert[] = "首充";

Ref<AdData> chooseAdvert() {
    // A copy, so that the filter below leaves gameData.adList whole.
    auto adverts = gameData.adList;
    if (gameData.playerData.rmb >= 1) {
        std::erase_if(adverts, [](const auto& advert) { return advert->type == kFirstRechargeAdvert; });
    }
    // The bound is size - 1, so three adverts give randomInt(0, 2); an empty list never gets that
    // far.
    return adverts.empty() ? nullptr : adverts[randomInt(0, static_cast<int>(adverts.size()) - 1)];
}

}  // namespace

void ShopView::showCreditList() {
    replaceWith(storeCreditViewKpHub::create());
}

void ShopView::returnSel() {
    goTo(VIEW_STORE);
}

void ShopView::addFrame(const NavButton& left) {
    createInfo("商店title.png", left);
    loadSheet("res.shop");
}

void ShopView::addBanner(Point at) {
    const auto advert = chooseAdvert();
    if (!advert) return;
    GLRes::loadRes("res.ad.rzp");
    add(GLSprite::create(advert->adfile, {this, &ShopView::showCreditList}), at);
}

}  // namespace vaskor
