/*
 * Shows the player's coins, the experience gained and the cost of a meal. The cost exists twice,
 * once in each font, and `show` makes at most one of the two visible. The constructor lays
 * everything out with zeros; after that `show` just changes texts and visibility.
 */
#include "FeedingBill.h"

#include "GLBMFont.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kCoinsAt{180, 80};
constexpr Point kExpGainAt{180, 48};
constexpr float kMinusGap = 10;
constexpr float kScale = 0.47f;
constexpr std::string_view kGreenFont = "greenfont.fnt";
constexpr std::string_view kRedFont = "redfont.fnt";

}  // namespace

FeedingBill::FeedingBill() {
    coinsLabel_ = addNumber(gameData.playerData.coin, kGreenFont, kCoinsAt);
    expGainLabel_ = addNumber(0, kGreenFont, kExpGainAt);
    affordable_ = addCost(kGreenFont);
    tooDear_ = addCost(kRedFont);
}

Ref<GLBMFont> FeedingBill::addNumber(int value, std::string_view font, Point at) {
    return add(GLBMFont::create(value, font), {.at = at, .scale = kScale});
}

FeedingBill::Cost FeedingBill::addCost(std::string_view font) {
    // Needs the coins label to exist already, as its scaled width places the cost: a label 100
    // wide puts the minus 10 + 47 = 57 to the right of `kCoinsAt`.
    const Point at = kCoinsAt + Point{kMinusGap + kScale * coinsLabel_->width(), 0};
    const auto minus = add(bitmapLabel("-", font), {.at = at, .anchor = kLowerLeft, .scale = kScale});
    Cost cost{minus, addNumber(0, font, at + Point{kScale * minus->width(), 0})};
    cost.show(0, false);
    return cost;
}

void FeedingBill::show(int coinCost, int expGain) {
    const int coins = gameData.playerData.coin;
    coinsLabel_->setString(coins);
    expGainLabel_->setString(expGain);
    // With 500 coins a cost of 500 shows in green and 501 in red, while 0 hides both.
    affordable_.show(coinCost, coinCost > 0 && coinCost <= coins);
    tooDear_.show(coinCost, coinCost > 0 && coinCost > coins);
}

void FeedingBill::Cost::show(int value, bool visible) const {
    number->setString(value);
    number->setVisible(visible);
    minus->setVisible(visible);
}

}  // namespace vaskor
