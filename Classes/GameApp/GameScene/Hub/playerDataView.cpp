#include "playerDataView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "GLBMFont.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubHeader.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "TimeText.h"
#include "Widgets.h"

namespace vaskor {

struct playerDataView::GaugeLook {
    const char* bar;
    Point barAt;
    Point nextAt;
    Point fullAt;
};

namespace {

constexpr const char* kFrame = "基本信息大框.png";
constexpr const char* kNumberFont = "whilefont.fnt";

// On the frame
constexpr int kTextZ = 8;
constexpr Point kNameAt{210, 685};
constexpr Point kIdAt{480.5, 683};
constexpr Point kLevelAt{160.5, 633};
constexpr Point kExpAt{430.5, 633};
constexpr Point kIngotsAt{190, 583};
constexpr Point kCoinsAt{460.5, 583};
constexpr Point kArenaTitleAt{470, 440};
constexpr Point kArenaPlaceAt{163, 445.5};
constexpr Point kArenaValueAt{163, 403.5};

// On the screen
constexpr Point kBuyStaminaAt{140, 140};
constexpr Point kBuyWarWillAt{320, 140};
constexpr Point kCloseAt{500, 140};

enum ButtonTag { kBuyStamina, kBuyWarWill, kClose };

void addArenaValues(Node& frame) {
    const PlayerData& player = gameData.playerData;
    const auto title = gameData.sysData.pvpTitleFor(player.exploit);
    loadSheet("res.fight");
    if (title) frame.add(picture(title->name + ".png"), kArenaTitleAt);
    frame.add(label(std::to_string(player.pvp_sort), 24), {.at = kArenaPlaceAt, .anchor = kLowerLeft});
    frame.add(label(std::to_string(player.pvp_val), 24), {.at = kArenaValueAt, .anchor = kLowerLeft});
}

}  // namespace

Ref<playerDataView> playerDataView::create() {
    auto panel = make<playerDataView>();
    panel->init();
    return panel;
}

void playerDataView::init() {
    setTag(VIEW_PROFILE);
    const auto modal = addModal(*this, 200, DIALOG_PROFILE);
    const auto frame = modal->add(picture(kFrame), kScreenCentre);
    addPlayerValues(*frame);
    addArenaValues(*frame);
    warWill_ = addGauge(*frame, Regeneration::kWarWill,
                        {"战意值数据条.png", {342, 297.5}, {230, 254.5}, {230, 225.5}});
    stamina_ =
        addGauge(*frame, Regeneration::kStamina, {"体力值数据条.png", {342, 200.5}, {230, 157}, {230, 127}});
    addButtons(*modal);

    if (stamina_.belowLimit() || warWill_.belowLimit()) schedule("update", 1, &playerDataView::updateData);
    updateData();
}

void playerDataView::addPlayerValues(Node& frame) {
    const PlayerData& player = gameData.playerData;
    // The counting numbers lie at the frame's own level, the fixed texts above it.
    const auto number = [](Point at, int z = 0) {
        return Placement{.at = at, .z = z, .anchor = kCentred, .scale = 0.9f};
    };

    frame.add(label(player.name, 30), kNameAt, kTextZ);
    frame.add(bitmapLabel(std::to_string(player.level)), number(kLevelAt, kTextZ));
    frame.add(bitmapLabel(std::to_string(std::int64_t{player.id} + PLAYER_ID_SHOWN_OFFSET)),
              number(kIdAt, kTextZ));
    ingotLabel = frame.add(GLBMFont::create(player.ingot, kNumberFont), number(kIngotsAt));
    coinLabel = frame.add(GLBMFont::create(player.coin, kNumberFont), number(kCoinsAt));
    if (player.level >= kTopLevel) {
        frame.add(bitmapLabel("MAX"), {.at = kExpAt, .z = 2, .scale = 0.8f});
    } else {
        frame.add(GLBMFont::create(player.exp, kNumberFont, player.exp_limit), number(kExpAt));
    }
}

playerDataView::Gauge playerDataView::addGauge(Node& frame, const Regeneration::Resource& resource,
                                               const GaugeLook& look) {
    const auto text = [](Point at, Point anchor) {
        return Placement{.at = at, .z = kTextZ, .anchor = anchor, .scale = 0.8f};
    };
    const int value = gameData.playerData.*resource.value;
    Gauge gauge{
        .resource = &resource,
        .bar = frame.add(progressBar(look.bar, percentOf(value, gameData.playerData.*resource.limit)),
                         look.barAt, 2),
        .valueLabel = frame.add(GLBMFont::create(value, kNumberFont), text(look.barAt, kMiddleRight)),
        .limitLabel = frame.add(bitmapLabel(""), text(look.barAt, kMiddleLeft)),
        .nextLabel = frame.add(bitmapLabel(""), text(look.nextAt, kLowerLeft)),
        .fullLabel = frame.add(bitmapLabel(""), text(look.fullAt, kLowerLeft)),
    };
    gauge.nextLabel->setColor(kYellow);
    gauge.fullLabel->setColor(kYellow);
    return gauge;
}

void playerDataView::addButtons(GLModeLayer& modal) {
    const auto menu = modal.addSubMenu();
    const auto addButton = [&](int tag, Point at, const char* caption, const Handler& handler) {
        auto item = menu->add(button(kGreenButton, handler), {.at = at, .scale = 0.9f, .tag = tag});
        item->add(shadowLabel(caption, 32), item->centre() - Point{0, 3}, 20);
        return item;
    };
    const Handler buy{this, &playerDataView::PlayerDataClicked};
    addButton(kBuyStamina, kBuyStaminaAt, "购买体力", buy)->setUserData(int{GOOD_PHY_REFILL});
    addButton(kBuyWarWill, kBuyWarWillAt, "购买战意", buy)->setUserData(int{GOOD_WAR_REFILL});
    addButton(kClose, kCloseAt, "关闭", {this, &playerDataView::closePlayerData});
}

void playerDataView::updateData() {
    coinLabel->setString(gameData.playerData.coin);
    ingotLabel->setString(gameData.playerData.ingot);
    warWill_.update();
    stamina_.update();
}

void playerDataView::PlayerDataClicked(Node& sender) {
    GameKit::playClickSound();
    if (sender.tag() == kClose) {
        closePlayerData();
        return MainFrameScene::Nogolt();
    }
    const bool stamina = sender.tag() == kBuyStamina;
    if ((stamina ? stamina_ : warWill_).belowLimit()) return MainFrameScene::BuyPhyItem(sender);
    MessageBox::RollMsg(*this, stamina ? "体力值已满" : "战意值已满", 0.1f, kGreen);
}

void playerDataView::closePlayerData() {
    GLRes::unloadTexture(kFrame);
    removeFromParent();
}

bool playerDataView::Gauge::belowLimit() const {
    return gameData.playerData.*resource->value < gameData.playerData.*resource->limit;
}

void playerDataView::Gauge::update() const {
    const PlayerData& player = gameData.playerData;
    const int value = player.*resource->value;
    const int limit = player.*resource->limit;
    bar->run(act::progressTo(0.002f, percentOf(value, limit)));
    valueLabel->setString(value);
    limitLabel->setText(fmt::format("/{}", limit));

    const std::int64_t toNext = std::max(player.*resource->secondsLeft, 0);
    const std::int64_t pointsAfterNext = std::int64_t{limit} - value - 1;
    const std::int64_t toFull =
        toNext == 0 ? 0 : toNext + pointsAfterNext * player.*resource->secondsPerPoint;
    nextLabel->setText(hoursText(toNext));
    fullLabel->setText(hoursText(toFull));
}

}  // namespace vaskor
