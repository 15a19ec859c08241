/*
 * Draws a hero's figures and, beside them, what a planned meal would add. `showRecord` writes the
 * plain record and lays the labels out by their widths; `showPreview` then fills in the gains
 * without moving anything, and `showOutcome` returns to the plain record once it has changed. The
 * record is shared with the owner of the hero, so its changes are seen here as soon as one of
 * these methods runs.
 */
#include "FeedingStats.h"

#include "Feeding.h"
#include "HeroData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kHpAt{295, 600};
constexpr Point kAttackAt{295, 575};
// These two move right by the widths of the hp and the attack.
constexpr Point kMaxLevelAt{280, 550};
constexpr Point kCapGainAt{320, 550};
constexpr Point kLevelAt{225, 537};
constexpr Point kBarAt{341, 537.5f};
constexpr float kGainGap = 5;
constexpr float kFigureScale = 0.7f;
constexpr float kGainScale = 0.35f;
constexpr Color kGainColor{0, 255, 12};

Point widthOf(const Node& node) {
    return {node.bounds().size.width, 0};
}

std::string gainText(int after, int before) {
    // Widened to 64 bits so that the subtraction cannot overflow an int.
    return fmt::format("+{}", std::int64_t{after} - before);
}

}  // namespace

FeedingStats::FeedingStats(Ref<const HeroData> target) : target_(std::move(target)) {
    hpLabel_ = addFigure(kHpAt);
    attackLabel_ = addFigure(kAttackAt);
    maxLevelLabel_ = addFigure(kMaxLevelAt);
    hpGainLabel_ = addGain();
    attackGainLabel_ = addGain();
    capGainLabel_ = addGain();
    levelLabel_ = addGain();
    levelLabel_->setAnchor(kCentred);
    levelLabel_->setPosition(kLevelAt);
    expBar_ = add(progressBar("升级条蓝.png"), kBarAt);
    showRecord();
    fillBar(target_->exp == 0 ? act::progressFromTo(0.1f, 0, 1)
                              : act::progressFromTo(0.2f, 0, percentOf(target_->exp, target_->exp_limit)));
}

Ref<BitmapLabel> FeedingStats::addFigure(Point at) {
    return add(bitmapLabel(""), {.at = at, .anchor = kLowerLeft, .scale = kFigureScale});
}

Ref<BitmapLabel> FeedingStats::addGain() {
    auto gain = add(bitmapLabel("", "greenfont.fnt"), {.anchor = kLowerLeft, .scale = kGainScale});
    gain->setColor(kGainColor);
    return gain;
}

void FeedingStats::showRecord() {
    hpLabel_->setText(std::to_string(target_->hp));
    attackLabel_->setText(std::to_string(target_->attack));
    maxLevelLabel_->setText(std::to_string(target_->max_level));
    levelLabel_->setText(sureMaxLevel(target_->level));
    for (const auto& gain : {hpGainLabel_, attackGainLabel_, capGainLabel_}) gain->setText("");

    // The positions depend on the widths of the texts set above, so this part must come after
    // them. An hp text 60 wide, for instance, moves the level cap from x 280 to 340.
    hpGainLabel_->setPosition(kHpAt + widthOf(*hpLabel_) + Point{kGainGap, 0});
    attackGainLabel_->setPosition(kAttackAt + widthOf(*attackLabel_) + Point{kGainGap, 0});
    maxLevelLabel_->setPosition(kMaxLevelAt + widthOf(*hpLabel_));
    capGainLabel_->setPosition(kCapGainAt + widthOf(*attackLabel_));
}

void FeedingStats::showPreview(const FeedingPreview& preview) {
    const bool levelStays = preview.level == target_->level;
    // Hp and attack gains are shown just when the meal changes the level; experience within the
    // same level leaves them blank.
    hpGainLabel_->setText(levelStays ? "" : gainText(preview.hp, target_->hp));
    attackGainLabel_->setText(levelStays ? "" : gainText(preview.attack, target_->attack));
    capGainLabel_->setText(preview.capRise > 0 ? gainText(preview.capRise, 0) : "");
    levelLabel_->setText(sureMaxLevel(preview.level));

    // The cap meant here is the one before the meal, and reaching it fills the bar whatever the
    // percentage.
    if (preview.level == target_->max_level) return fillBar(act::progressTo(0.1f, 100));
    // Within the level the bar moves on from where it stands; for another level it starts again
    // from 0.
    fillBar(act::progressFromTo(0.2f, levelStays ? expBar_->percent() : 0, preview.percent));
}

void FeedingStats::showOutcome() {
    showRecord();
    // At the cap the bar is full and the experience is not consulted.
    const bool atCap = target_->level >= target_->max_level;
    fillBar(act::progressFromTo(0.2f, 0, atCap ? 100 : percentOf(target_->exp, target_->exp_limit)));
}

void FeedingStats::fillBar(const Action& fill) {
    // Foods can be tapped faster than a fill ends, and two fills running at once would both set
    // the bar.
    expBar_->stopActions();
    expBar_->run(fill);
}

std::string FeedingStats::sureMaxLevel(int level) const {
    // With a cap of 40, level 39 reads "Lv39" and level 40 reads "MAX".
    return level == target_->max_level ? "MAX" : fmt::format("Lv{}", level);
}

}  // namespace vaskor
