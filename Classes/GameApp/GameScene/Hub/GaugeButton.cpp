/*
 * Builds the round button and keeps its two upward-filling gauges in step with the player record.
 * getMainBtn creates both through addGauge and stores the handles, and refresh later moves the
 * same bars and labels instead of building new ones. A button made in another way has empty
 * gauges, on which refresh must not be called.
 */
#include "GaugeButton.h"

#include <fmt/core.h>

#include "EffectClass.h"
#include "GLPngFont.h"
#include "GLRes.h"
#include "GameData.h"
#include "Pictures.h"
#include "Sheets.h"

namespace vaskor {

// What differs between the stamina and the war will gauge. Both bars sit at kDialAt, and their
// pictures fill different parts of the dial.
struct GaugeButton::GaugeLook {
    const char* bar;
    Point valueAt;
    Point limitAt;
};

namespace {

constexpr Point kDialAt{84.5, 71.5};
constexpr int kCoverOpacity = 160;
constexpr int kNumberZ = 8;
constexpr float kValueScale = 1.3f;
constexpr const char* kDigits = "pngfont";

// The picture font draws its slash for a colon, since a slash cannot stand in a file name.
std::string limitText(int limit) {
    return fmt::format(":{}", limit);
}

}  // namespace

// The sheets are loaded first because the faces and gauges take their pictures from them.
Ref<GaugeButton> GaugeButton::getMainBtn(Handler handler) {
    loadSheet("res.explore");
    GLRes::loadRes("res.main.rzp");

    auto button = make<GaugeButton>();
    button->setNormalFace(picture("探险-按钮1.png"));
    button->setPressedFace(picture("探险-按钮2.png"));
    button->setHandler(std::move(handler));

    const PlayerData& player = gameData.playerData;
    button->stamina_ = button->addGauge({"体力槽.png", {110, 55}, {115, 30}}, player.phy_strength,
                                        player.phy_strength_limit);
    button->warWill_ =
        button->addGauge({"战意槽.png", {10, 83}, {11, 58}}, player.war_will, player.warpath_limit);
    button->add(picture("战意体力分割线.png"), kDialAt, 4);
    // The half-transparent cover lies over the bars (2) and the dividing line (4) but under the
    // numbers (8), which stay bright.
    button->add(picture("战体.png"), kDialAt, 5)->setOpacity(kCoverOpacity);
    EffectClass::mainEffectClass(*button, button->centre());
    return button;
}

// The bar is created full and then runs to its value, so 45 of 150 sinks from 100 to 30 percent
// within kGaugeSeconds. The labels are anchored at the lower left and grow to the right with more
// digits.
GaugeButton::Gauge GaugeButton::addGauge(const GaugeLook& look, int value, int limit) {
    Gauge gauge;
    gauge.bar = add(progressBar(look.bar, 100, ProgressBar::Fill::Upward), kDialAt, 2);
    gauge.bar->run(act::progressTo(kGaugeSeconds, percentOf(value, limit)));
    gauge.valueLabel = add(GLPngFont::createSprite(value, kDigits),
                           {.at = look.valueAt, .z = kNumberZ, .anchor = kLowerLeft, .scale = kValueScale});
    gauge.limitLabel = add(GLPngFont::createSprite(limitText(limit), kDigits),
                           {.at = look.limitAt, .z = kNumberZ, .anchor = kLowerLeft});
    return gauge;
}

void GaugeButton::refresh() {
    const PlayerData& player = gameData.playerData;
    stamina_.show(player.phy_strength, player.phy_strength_limit);
    warWill_.show(player.war_will, player.warpath_limit);
}

// The bar glides while both numbers change at once. The limit is written again too, since a new
// level can raise it.
void GaugeButton::Gauge::show(int value, int limit) const {
    bar->run(act::progressTo(kGaugeSeconds, percentOf(value, limit)));
    valueLabel->RecoString(value);
    limitLabel->setString(limitText(limit));
}

}  // namespace vaskor
