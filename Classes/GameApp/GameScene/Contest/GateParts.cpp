/*
 * Draws the pieces that the gate screens share, each onto a node passed in by the caller and with
 * no state kept between calls. Most of them only place a picture or a text; the row of rewards
 * also works out its own spacing and scale, so that a long row stays inside the well.
 */
#include "GateParts.h"

#include <algorithm>

#include "CardSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GateTables.h"
#include "GlobalView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr GateDifficulty kEasierDifficulties[] = {
    {"简单", "次元之门-简单.png", {"木板154.png", "木板154亮.png"}},
    {"中等", "次元之门-普通.png", {"木板154普通.png", "木板154普通亮.png"}},
    {"困难", "次元之门-困难.png", {"木板154困难.png", "木板154困难亮.png"}},
};
constexpr GateDifficulty kHell{"地狱", "次元之门-地狱.png", {"木板154地狱.png", "木板154地狱亮.png"}};

// The right end of the rewards' well, less half an icon.
constexpr float kLastRewardX = 544;
// Icons are drawn at full size down to this spacing and shrink in proportion below it.
constexpr float kRewardWidth = 96;
constexpr float kCountEndX = 90;

Ref<Sprite> countedIcon(const CountedReward& counted) {
    auto icon = GlobalView::getIcon(counted.reward);
    // Where there is no icon for the reward, a frame picture stands in, so the count still has
    // something to hang on.
    if (!icon) icon = picture("list_icon_frame_1.png");
    const auto count = outlinedLabel(std::to_string(counted.num), 30, kGateCountColour);
    // The count ends at x 90 whatever its length: one 40 wide starts at 50, and more digits grow
    // to the left.
    icon->add(count, {.at = Point{kCountEndX - count->width(), 0}, .anchor = kLowerLeft});
    return icon;
}

}  // namespace

// The reference is to a constant that lives as long as the program, so a caller may keep it.
const GateDifficulty& gateDifficulty(const std::string& word) {
    for (const GateDifficulty& difficulty : kEasierDifficulties) {
        if (word == difficulty.word) return difficulty;
    }
    return kHell;
}

void addGateBossIcon(Node& content, const GateSummary& gate, Point at) {
    // Opened before the portrait is looked up, so the caller need not do it.
    GLRes::loadRes("res.icon.rzp");
    addFramedPortrait(content, picture(GameData::getCardIconFilename(gate.boss_filesign)), at, 1.25f);
}

void addGateBossCard(Node& screen, const GateSummary& gate, Point at) {
    const CardFace face{.picture = GameData::getCardFilename(gate.boss_filesign),
                        .name = gate.boss_name,
                        .rarity = gate.boss_uncommon,
                        .type = gate.boss_type,
                        .element = gate.boss_five_e};
    screen.add(CardSprite::create(face, at), at);
}

void addGateFigure(Node& parent, int figure, Point at, float scale) {
    parent.add(bitmapLabel(std::to_string(figure)), {.at = at, .scale = scale});
}

void addGateRewards(Node& screen, const std::vector<CountedReward>& rewards, const RewardRow& row) {
    // At least 1, so that one reward or none cannot divide by zero or a negative number. With
    // seven rewards from x 100 at a pitch of 100, the pitch becomes 444 / 6 = 74, the scale about
    // 0.77, and the last icon stands at 544.
    const float gaps = std::max(1.0f, static_cast<float>(rewards.size()) - 1);
    const float pitch = std::min(row.pitch, (kLastRewardX - row.firstAt.x) / gaps);
    Point at = row.firstAt;
    for (const CountedReward& counted : rewards) {
        if (counted.num > 0 || !row.skipsEmpty) {
            screen.add(countedIcon(counted), {.at = at, .scale = std::min(1.0f, pitch / kRewardWidth)});
        }
        at.x += pitch;
    }
}

}  // namespace vaskor
