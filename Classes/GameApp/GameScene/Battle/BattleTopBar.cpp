/*
 * Keeps the title and the running counts of chests and coins at the top of the battle's layer, and
 * flies a picture of each drop up to them. The constructor puts the icons and labels on the layer;
 * later calls only change the texts or add a picture that removes itself.
 */
#include "BattleTopBar.h"

#include "BattleEffects.h"
#include "CardSprite.h"
#include "FightScript.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace act;

constexpr int kBarZ = 2;
constexpr Point kChestIconAt{30, 936};
constexpr Point kChestCountAt{75, 935};
constexpr Point kCoinIconAt{130, 936};
constexpr Point kGoldCountAt{175, 935};
constexpr Point kTitleAt{440, 920};
constexpr float kCountScale = 0.85f;

// Index of the coins in `kDropLooks`, so it must follow any reordering of that table.
constexpr int kDropOfGold = 0;
/// Off the screen.
constexpr Point kDropWaitsAt{1000, 1000};
constexpr float kDropJumpSeconds = 0.01f;

struct DropLook {
    const char* picture;
    Point destination;
    float restUnits;  ///< how long it lies on the card's place
    const char* sound;
};

/// By the drop's type: coins, a hero, a piece of a suit, and a hero again.
constexpr DropLook kDropLooks[] = {
    {"掉宝-金钱.png", {140, 928}, 1, "m_attact_getmoney.wav"},
    {"掉宝-英雄.png", {30, 930}, 1.5f, "m_attact_getitem.wav"},
    {"掉宝-套装.png", {30, 930}, 1.5f, nullptr},
    {"掉宝-英雄.png", {30, 930}, 1.5f, nullptr},
};

}  // namespace

BattleTopBar::BattleTopBar(Node& layer) : layer_(layer) {
    layer.add(picture("掉宝-宝箱.png"), {.at = kChestIconAt, .z = kBarZ, .scale = 0.45f});
    layer.add(picture("战斗UI-金钱icon.png"), {.at = kCoinIconAt, .z = kBarZ, .scale = 0.7f});
    chestLabel.label = layer.add(bitmapLabel("0"), {.at = kChestCountAt, .z = kBarZ, .scale = kCountScale});
    goldLabel.label = layer.add(
        bitmapLabel("0"), {.at = kGoldCountAt, .z = kBarZ, .anchor = kMiddleLeft, .scale = kCountScale});
    titleLabel = layer.add(shadowLabel(gameData.battleTitle, 24, kWhite, kLowerLeft), kTitleAt, kBarZ);
}

void BattleTopBar::setTitle(const std::string& title) {
    titleLabel->SetText(title);
}

// A type without an entry in the table is ignored altogether: no picture, no count and no sound.
void BattleTopBar::dropbouns(const FightDrop& drop, Point from) {
    if (drop.type < 0 || drop.type >= std::ssize(kDropLooks)) return;
    const DropLook& look = kDropLooks[drop.type];
    // Read once per drop, so a later change of speed leaves a picture already on its way as it is.
    const float u = CardSprite::getDur1();

    const Action flight = spawn({moveTo(u / 2, look.destination), scaleTo(u / 2, 1), fadeOut(u / 2)});
    // Coins take 3 + 1 + 0.5 = 4.5 units and a hero 5, besides the two tiny set-up steps. The
    // picture is hidden while it jumps to `from`, and `remove` has to stay last.
    layer_.add(picture(look.picture), kDropWaitsAt)
        ->run(sequence({delay(3 * u), scaleTo(kDropJumpSeconds, 0.5f), hide(), moveTo(kDropJumpSeconds, from),
                        show(), delay(look.restUnits * u), flight, remove()}));

    // The counts rise at once, before the picture appears. Gold adds its amount, and every other
    // accepted drop counts as one chest.
    if (drop.type == kDropOfGold) {
        goldLabel.add(drop.gold);
    } else {
        chestLabel.add(1);
    }
    if (look.sound) BattleEffects(layer_).playSoundAfter(1, look.sound);
}

void BattleTopBar::Counter::add(int amount) {
    total += amount;
    label->setText(std::to_string(total));
}

}  // namespace vaskor
