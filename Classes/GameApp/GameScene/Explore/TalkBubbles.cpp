#include "TalkBubbles.h"

#include <algorithm>

#include "GameData.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

constexpr int kBubbleZ = 8;

constexpr Point kHeroTalkAt{221, 675};
constexpr Point kOpponentTalkAt{431, 675};
constexpr Point kTalkTextAt{17, 24};
constexpr TextBox kTalkBox{{260, 84}, Align::Left, VerticalAlign::Centre};
constexpr float kTalkSeconds = 1.1f;

// By icon slot.
constexpr Point kIdleTalkAt[] = {{195, 380}, {281, 380}, {401, 380}, {361, 380}, {451, 380}};
constexpr int kFirstMirroredSlot = 3;
constexpr Point kIdleTextAt{15, 32};
constexpr float kIdleSeconds = 2.5f;

Ref<Node> popUp(Node& screen, const char* pictureName, bool mirrored, Point at, float delay, float stay) {
    const auto bubble =
        screen.add(picture(pictureName), {.at = at, .z = kBubbleZ, .scale = 0.1f, .visible = false});
    bubble->setFlipX(mirrored);
    bubble->run(
        act::sequence({act::delay(delay), act::show(), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.08f, 1),
                       act::delay(stay), act::scaleTo(0.15f, 0.01f), act::remove()}));
    return bubble;
}

}  // namespace

void ShowBossTalk(Node& screen, const std::string& text, TalkSide side, float delay) {
    const bool right = side == TalkSide::Opponent;
    popUp(screen, "对话框1.png", right, right ? kOpponentTalkAt : kHeroTalkAt, delay, kTalkSeconds)
        ->add(label(text, 25, kTalkBox, kBlack), {.at = kTalkTextAt, .anchor = kLowerLeft});
}

void showIdleTalk(Node& screen, int iconCount) {
    const auto& lines = gameData.exploreWaitTalkList;
    if (lines.empty() || iconCount < 1) return;
    const int slot = randomInt(0, std::min<int>(iconCount, std::size(kIdleTalkAt)) - 1);
    const std::string& text = lines[randomInt(0, static_cast<int>(lines.size()) - 1)]->talk;
    const float delay = static_cast<float>(randomInt(3, 10)) / 10;
    popUp(screen, "对话框2.png", slot >= kFirstMirroredSlot, kIdleTalkAt[slot], delay, kIdleSeconds)
        ->add(label(text, 28, kBlack), {.at = kIdleTextAt, .anchor = kLowerLeft});
}

}  // namespace vaskor
