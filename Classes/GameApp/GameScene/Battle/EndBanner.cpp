/*
 * Puts up the closing pictures of a battle, with their sound and, after a defeat, a random tip.
 * Each part is added unseen and fades in after a wait of its own, so the waits alone make the
 * sequence.
 */
#include "EndBanner.h"

#include "BattleEffects.h"
#include "CardSprite.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

using namespace act;

constexpr Point kBaseAt{320, 780};
constexpr Point kTitleAt{318, 800};
constexpr Point kTipAt{320, 220};
constexpr int kBaseZ = 6;
constexpr int kTitleZ = 7;
constexpr float kFlashSeconds = 0.2f;

struct Banner {
    const char* base;
    const char* title;
    const char* sound;
};

/// By BattleOutcome.
constexpr Banner kBanners[] = {
    {"战斗胜利2.png", "战斗胜利1.png", "m_attatc_battlewin.wav"},
    {"战斗失败2.png", "战斗失败1.png", "m_attatc_battlelose.wav"},
    {"BOSS逃跑2.png", "BOSS逃跑1.png", "m_attatc_battlewin.wav"},
};

constexpr const char* kTips[] = {
    "小提示:完成探险有机会获得装备.每个探险关卡都会固定掉落某一件装备.",
    "小提示:合理摆放英雄,把“斗”和“勇”英雄放在前排.能更好的保护输出和恢复英雄.",
    "小提示:当英雄等级到达上限后,需要收集英雄进化所需要的装备让英雄进化.",
    "小提示:玩家进行擂台PK胜利会获得积分提升排名.",
};

}  // namespace

Ref<Node> FightEnd(Node& layer, BattleOutcome outcome) {
    // The value of the outcome is the index, so `kBanners` needs one row for each `BattleOutcome`,
    // in the same order.
    const Banner& banner = kBanners[static_cast<int>(outcome)];
    const float u = CardSprite::getDur1();
    const auto appear = [&](const Ref<Node>& node, Point at, int z, float wait,
                            const Action& then = delay(0)) {
        // Clear from the start, or the node would stand there in full during its wait.
        layer.add(node, at, z)->setOpacity(0);
        node->run(sequence({delay(wait), fadeIn(u), then}));
        return node;
    };

    BattleEffects(layer).playSoundAfter(2, banner.sound);
    if (outcome == BattleOutcome::Defeat) {
        const char* tip = kTips[randomInt(0, std::size(kTips) - 1)];
        appear(label(tip, 26, TextBox{{500, 84}, Align::Left}), kTipAt, kBaseZ, 0.8f + 2.5f * u);
    }
    // With u at 0.3 the base appears after 0.75, the title after 1.1 and the tip after 1.55.
    auto base = appear(picture(banner.base), kBaseAt, kBaseZ, 2.5f * u);
    // A second copy in the same place swells to 1.8 and vanishes, which makes the flash; the first
    // stays and is returned.
    appear(picture(banner.base), kBaseAt, kBaseZ, 2.5f * u,
           spawn({fadeOut(kFlashSeconds), scaleTo(kFlashSeconds, 1.8f)}));
    appear(picture(banner.title), kTitleAt, kTitleZ, 0.2f + 3 * u);
    return base;
}

}  // namespace vaskor
