/*
 * Builds the lower part of the exploration screen and the completion bar, then changes them on
 * request. `create` sets everything up with zeros, and the screen fills in the real values through
 * the show methods. The stamina gauge differs from the rest: its nodes are also entered in the
 * shared exploreGauges, so they can be updated from outside the panel, and onExit takes them out
 * again.
 */
#include "ExplorePanel.h"

#include <fmt/core.h>

#include "EffectClass.h"
#include "ExploreGauges.h"
#include "GLBMFont.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{320, 195};
constexpr Point kTitleAt{20, 365};
constexpr Color kTitleColor{0, 228, 255};
constexpr Point kStoryAt{325, 195};
constexpr TextBox kStoryBox{{580, 84}, Align::Left, VerticalAlign::Centre};
constexpr Point kStepExpAt{140, 112};
constexpr Point kStepGoldAt{140, 76};
constexpr Point kStepPhyAt{140, 40};
constexpr Point kCompletionAt{250, 768};
constexpr Point kExploreButtonAt{320, 76};

// From the middle of the explore button.
constexpr Point kStaminaAt{0, -12};
constexpr Point kStaminaLimitAt{1, -12};
constexpr Point kCaptionAt{0, 20};
constexpr int kMostWithTwoDigits = 99;

// Reads gameData on each call, so settleGauge heads for the stamina as it is at that moment.
float staminaPercent() {
    return percentOf(gameData.playerData.phy_strength, gameData.playerData.phy_strength_limit);
}

}  // namespace

// `inGate` changes nothing but the frame's picture. The three terms of a step stand at 0 until
// showStepTerms is called.
Ref<ExplorePanel> ExplorePanel::create(bool inGate, Handler onExplore) {
    auto panel = make<ExplorePanel>();
    panel->add(picture(inGate ? "探险下底框2.png" : "探险下底框.png"), kPanelAt);
    const auto addTerm = [&](Point at) {
        return panel->add(bitmapLabel("0", "greenfont.fnt"),
                          {.at = at, .anchor = kMiddleLeft, .scale = 0.5f});
    };
    panel->stepExpLabel = addTerm(kStepExpAt);
    panel->stepGoldLabel = addTerm(kStepGoldAt);
    panel->stepPhyLabel = addTerm(kStepPhyAt);
    panel->addExploreButton(std::move(onExplore));
    panel->addCompletionBar();
    return panel;
}

// Comparing the gauge alone is enough, because addExploreButton enters the gauge and its two
// labels together.
void ExplorePanel::onExit() {
    Node::onExit();
    // The screen that replaces this one may have put up its own gauge already.
    if (exploreGauges.phypro.lock() == phypro) exploreGauges = {};
}

void ExplorePanel::addExploreButton(Handler onExplore) {
    const PlayerData& player = gameData.playerData;
    const auto button =
        add(GLSprite::create("探险-按钮1.png", "探险-按钮2.png", std::move(onExplore)), kExploreButtonAt);
    // At z 1 the gauge lies on the button but beneath the dial, which is added at z 8, so a rising
    // level does not cover the numbers.
    phypro = button->add(progressBar("体力槽1.png", staminaPercent(), ProgressBar::Fill::Upward), {.z = 1});
    EffectClass::mainEffectClass(*button, {});

    const auto dial = button->add(make<Node>(), {.z = 8});
    dial->add(picture("体力槽体力文字.png"));
    // A three-digit value such as 120 is drawn at 0.5 to fit, and 99 or less at 0.7. The choice is
    // made once, from the stamina at the time the panel is built.
    const float staminaScale = player.phy_strength > kMostWithTwoDigits ? 0.5f : 0.7f;
    // The number is anchored at its right end and the limit at its left end, one unit apart. They
    // meet at the slash however many digits either has.
    const auto phylabel = dial->add(GLBMFont::create(player.phy_strength, "phyfont.fnt"),
                                    {.at = kStaminaAt, .anchor = kMiddleRight, .scale = staminaScale});
    const auto phylimitlabel =
        dial->add(bitmapLabel(fmt::format("/{}", player.phy_strength_limit), "phyfont.fnt"),
                  {.at = kStaminaLimitAt, .anchor = kMiddleLeft, .scale = 0.5f});
    // The third picture is for the disabled state, which showExploring uses to switch the
    // caption's words. The caption itself takes no touches, so that taps go to the button beneath
    // it.
    exploreCaption =
        dial->add(GLSprite::create("探险按钮文字.png", "探险按钮文字.png", "探险中文字.png", {}), kCaptionAt);
    exploreCaption->setTouch(false);
    exploreGauges = {phypro, phylabel, phylimitlabel};
}

void ExplorePanel::addCompletionBar() {
    add(picture("探险进度条底.png"), kCompletionAt);
    progressBar_ = add(progressBar("探险进度条.png"), kCompletionAt);
    progressLabel = add(label("完成度:0%", 23), kCompletionAt);
}

// Adds a new label on each call, as showStory does, so call it once per panel; a second title
// would lie over the first.
void ExplorePanel::showTitle(const std::string& title) {
    add(shadowLabel(title, 28, kTitleColor, kMiddleLeft), kTitleAt);
}

void ExplorePanel::showStory(const std::string& story) {
    add(label(story, 24, kStoryBox), kStoryAt);
}

void ExplorePanel::showStepTerms(int gold, int exp, int stamina) {
    stepGoldLabel->setText(std::to_string(gold));
    stepExpLabel->setText(std::to_string(exp));
    stepPhyLabel->setText(std::to_string(stamina));
}

void ExplorePanel::showProgress(int percent) {
    progressBar_->setPercent(static_cast<float>(percent));
    progressLabel->setText(fmt::format("完成度: {} %", percent));
}

// The bar glides to the new value in 0.1 seconds while the text changes at once. showProgress sets
// both without a glide, for a stage that is just being entered.
void ExplorePanel::advanceProgress(int percent) {
    progressBar_->run(act::progressTo(0.1f, static_cast<float>(percent)));
    progressLabel->setText(fmt::format("完成度: {}%", percent));
}

void ExplorePanel::showExploring(bool exploring) {
    exploreCaption->setEnable(!exploring);
}

// To be called after gameData has the new stamina, since the target is worked out here and not
// when the animation ends.
void ExplorePanel::settleGauge() {
    phypro->run(act::progressTo(0.2f, staminaPercent()));
}

}  // namespace vaskor
