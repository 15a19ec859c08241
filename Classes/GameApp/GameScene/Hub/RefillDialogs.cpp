// The hub's three shortage dialogs. Each offers a restorer that the player owns, or one from the shop; what
// their buttons do is in ItemUse.cpp.
#include <fmt/core.h>

#include "GameData.h"
#include "MainFrameScene.h"
#include "OfferBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// In the frame
constexpr Point kHeadlineAt{85, 275};
constexpr Point kIconAt{60, 130};
constexpr Point kCountAt{130, 147};
constexpr float kLinesX = 160;
constexpr Color kCountColor{130, 230, 255};

// On the screen
constexpr float kUseX = 160;
constexpr float kBuyX = 320;
constexpr float kCancelX = 480;

constexpr int kDialogZ = 10;
constexpr int kCoinDialogZ = 100;

struct Shortage {
    const char* headline;
    // Shown when the player owns no restorer; null for the name of the shop's.
    const char* offer;
    const char* priceCaption;
    int largeItem;
    int smallItem;
    // The `id` of the shop row that "购买" buys, which is not its `good_id`.
    int good;
    float captionY;
};

constexpr Shortage kStamina{.headline = "您没有体力了,马上补充吧!",
                            .offer = "请购买体力回复水",
                            .priceCaption = "购买消耗元宝",
                            .largeItem = ITEM_PHY_B,
                            .smallItem = ITEM_PHY_A,
                            .good = GOOD_PHY_REFILL,
                            .captionY = 452};
constexpr Shortage kCoins{.headline = "您没有铜钱了,马上补充吧!",
                          .offer = nullptr,
                          .priceCaption = "购买消耗元宝",
                          .largeItem = ITEM_COIN_B,
                          .smallItem = ITEM_COIN_A,
                          .good = GOOD_COIN_REFILL,
                          .captionY = 452};
constexpr Shortage kWarWill{.headline = "您的战意不足,马上补充吧!",
                            .offer = "请购买战意回复丸",
                            .priceCaption = "消耗元宝",
                            .largeItem = ITEM_WAR_B,
                            .smallItem = ITEM_WAR_A,
                            .good = GOOD_WAR_REFILL,
                            .captionY = 455};

// What a dialog says about its restorer. The texts that a missing shop row would supply are empty.
struct Restorer {
    Ref<Property_data> owned;
    std::string filesign;
    std::string offer;
    std::string intro;
    std::string price;
};

Restorer restorerFor(const Shortage& shortage) {
    Restorer restorer;
    restorer.owned = GameData::FindProperty(shortage.largeItem);
    if (!restorer.owned) restorer.owned = GameData::FindProperty(shortage.smallItem);

    if (const auto& item = restorer.owned) {
        restorer.filesign = item->filesign;
        restorer.offer = fmt::format("使用【{}】?", item->name);
        restorer.intro = item->intro;
    } else {
        if (const auto row = GameData::FindShopdata(shortage.largeItem)) {
            restorer.filesign = row->filesign;
            restorer.offer = row->good_name;
            restorer.intro = row->intro;
        }
        if (shortage.offer) restorer.offer = shortage.offer;
    }
    if (const auto bought = findById(gameData.shopList, shortage.good)) {
        restorer.price = fmt::format("{}:{}", shortage.priceCaption, bought->ingot);
    }
    return restorer;
}

void addIcon(OfferBox& box, const Restorer& restorer) {
    const auto addPicture = [&box](const std::string& name) {
        const auto sprite = picture(name);
        sprite->setAnchor(kLowerLeft);
        box.addContent(sprite, kIconAt);
    };
    addPicture("list_icon_frame_1.png");
    if (!restorer.filesign.empty()) addPicture(restorer.filesign + ".png");
    if (restorer.owned) {
        box.addContent(outlinedLabel(fmt::format("X{}", restorer.owned->num), 30, kCountColor), kCountAt);
    }
}

void addButtons(OfferBox& box, const Shortage& shortage, const Restorer& restorer) {
    if (const auto& item = restorer.owned) {
        box.addButton(kGreenButton, "使用", kUseX, &MainFrameScene::UsePhyItem)->setUserData(item->id);
    } else {
        box.addButton(kGreyButton, "使用", kUseX, {});
    }
    box.addButton(kRedButton, "取消", kCancelX, &MainFrameScene::CancelPhyItem);
    box.addButton(kGreenButton, "购买", kBuyX, &MainFrameScene::BuyPhyItem)->setUserData(shortage.good);
}

// All but the lines beside the icon.
Ref<OfferBox> createDialog(const Shortage& shortage, const Restorer& restorer) {
    auto box = OfferBox::create(
        {.y = 455, .scaleX = 0.8f, .scaleY = 0.8f, .captionY = shortage.captionY, .captionSize = 32});
    box->setTag(DIALOG_REFILL);
    box->addContent(shadowLabel(shortage.headline, 32, kWhite, kLowerLeft), kHeadlineAt);
    addIcon(*box, restorer);
    addButtons(*box, shortage, restorer);
    return box;
}

void addLine(OfferBox& box, const std::string& text, float size, float y) {
    box.addContent(shadowLabel(text, size, kWhite, kLowerLeft), {kLinesX, y});
}

void showGaugeShortage(const Shortage& shortage) {
    const Restorer restorer = restorerFor(shortage);
    const auto box = createDialog(shortage, restorer);
    addLine(*box, restorer.offer, 26, 165);
    addLine(*box, restorer.price, 26, 135);
    msglayer.add(box, {.z = kDialogZ});
}

}  // namespace

void MainFrameScene::nonephy() {
    showGaugeShortage(kStamina);
}

void MainFrameScene::nonefightval() {
    showGaugeShortage(kWarWill);
}

void MainFrameScene::nonecoin() {
    const Restorer restorer = restorerFor(kCoins);
    const auto box = createDialog(kCoins, restorer);
    addLine(*box, restorer.offer, 26, 185);
    addLine(*box, restorer.intro, 24, 155);
    addLine(*box, restorer.price, 24, 130);
    if (preViewForBattle) {
        preViewForBattle.add(box, {.z = kDialogZ});
    } else {
        msglayer.add(box, {.z = kCoinDialogZ});
    }
}

}  // namespace vaskor
