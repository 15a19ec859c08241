// The hub's checks of the two bags and of the team's leadership, with the offers that follow a failed one.
#include <fmt/core.h>

#include <cstdint>
#include <span>

#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "OfferBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// Places inside the box; the caption's y of 446 and the buttons' x below are given to OfferBox
// itself.
constexpr Point kTitleAt{265, 295};
constexpr Point kExplanationAt{265, 180};
constexpr TextBox kExplanationBox{{430, 126}, Align::Left};
constexpr int kDialogZ = 999;

// One button of the full-bag dialog. `take` is a plain function pointer, so an offer has to be a
// static function without arguments and cannot carry any state.
struct Offer {
    const char* caption;
    ButtonArt art;
    float x;
    void (*take)();
};

// Four buttons stand 115 apart, from 147 to 492, which is why kHeroBag narrows them to 0.6.
constexpr Offer kHeroOffers[] = {
    {"扩包", kGreenButton, 147, &MainFrameScene::AskBuyBag},
    {"吞食", kGreenButton, 262, &MainFrameScene::toheroview},
    {"出售", kGreenButton, 377, &MainFrameScene::toherosellview},
    {"取消", kRedButton, 492, &MainFrameScene::clearmsglayer},
};

// Equipment cannot be fed to anything, so three buttons remain, 155 apart, with room for a scale
// of 0.8.
constexpr Offer kEquipmentOffers[] = {
    {"扩包", kGreenButton, 165, &MainFrameScene::AskBuyEquipBag},
    {"出售", kGreenButton, 320, &MainFrameScene::toEquipSellview},
    {"取消", kRedButton, 475, &MainFrameScene::clearmsglayer},
};

// All that differs between the two bags, so that one function can serve both. `offers` refers to
// the arrays above, which live as long as the program.
struct Bag {
    const char* contents;
    const char* explanation;
    int expansionGood;
    std::span<const Offer> offers;
    float buttonScaleX;
};

constexpr Bag kHeroBag{"英雄", "您携带的英雄卡片数量已超过上限,可以将英雄吞食、出售或者扩充您的背包",
                       GOOD_HERO_BAG, kHeroOffers, 0.6f};
constexpr Bag kEquipmentBag{"装备", "您携带的装备数量已超过上限,可以将装备出售或者扩充您的背包",
                            GOOD_EQUIP_BAG, kEquipmentOffers, 0.8f};

void showBagFull(const Bag& bag) {
    const auto box = OfferBox::create(
        {.y = 450, .scaleX = bag.buttonScaleX, .scaleY = 1, .captionY = 446, .captionSize = 34});
    box->addContent(label(fmt::format("{}数量超出上限", bag.contents), 36), kTitleAt);
    box->addContent(label(bag.explanation, 30, kExplanationBox), kExplanationAt);
    for (const Offer& offer : bag.offers) box->addButton(offer.art, offer.caption, offer.x, offer.take);
    msglayer.add(box, {.z = kDialogZ, .tag = MessageBoxLayerTag});
}

// Reached from a button of the full-bag dialog, which is removed before the question appears. The
// question carries the number of the good, and BuyPhyItem reads it back from the user data of its
// button.
void askToExpand(const Bag& bag) {
    GameKit::playClickSound();
    msglayer.removeAllChildren();
    MessageBox::AskMsg(fmt::format("扩充{}背包", bag.contents),
                       fmt::format("确认花费100元宝扩充五个{}携带上限?", bag.contents), bag.expansionGood,
                       &MainFrameScene::BuyPhyItem);
}

// A hero that is both leader and in the team counts once. With a leader of 30, a member of 20 and
// an idle hero of 50 the cost is 50.
std::int64_t teamLeadershipCost() {
    std::int64_t cost = 0;
    for (const auto& hero : gameData.heroList) {
        if (hero->is_leader == 1 || hero->inteam == 1) cost += hero->witchcraft;
    }
    return cost;
}

}  // namespace

// Passes while at least one more card or piece fits: 49 of 50 is enough, 50 of 50 is full. A kind
// other than BAG_KIND_HEROES is checked as equipment. A failed check has already opened the dialog
// when it returns.
bool MainFrameScene::CheckBag(int kind) {
    const PlayerData& player = gameData.playerData;
    const bool heroes = kind == BAG_KIND_HEROES;
    const bool hasRoom = heroes ? std::ssize(gameData.heroList) < player.bag_limit
                                : std::ssize(gameData.equipList) < player.equip_bag_limit;
    if (!hasRoom) showBagFull(heroes ? kHeroBag : kEquipmentBag);
    return hasRoom;
}

void MainFrameScene::AskBuyBag() {
    askToExpand(kHeroBag);
}

void MainFrameScene::AskBuyEquipBag() {
    askToExpand(kEquipmentBag);
}

// A cost equal to the limit still passes. On the member selection screen a toast is enough, since
// the player can change the team there; elsewhere the box leads to that choice.
bool MainFrameScene::Checkwitchcraft(Node& sender) {
    if (teamLeadershipCost() <= gameData.playerData.witchcraft_limit) return true;
    if (sender.tag() == VIEW_SELECT_MEMBER) {
        MessageBox::showMsg("提示-统率力不足-请重新安排阵容.png");
    } else {
        MessageBox::AskMsg("统率力不足", "统率力不足,请重新安排阵容", &toselectheroview);
    }
    return false;
}

// The dialog goes before its frame picture is unloaded, so that nothing on this layer still shows
// the texture.
void MainFrameScene::clearmsglayer() {
    msglayer.removeAllChildren();
    GLRes::unloadTexture(OfferBox::kFramePicture);
}

}  // namespace vaskor
