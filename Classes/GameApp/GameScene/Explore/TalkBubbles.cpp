/*
 * Places a bubble picture with its label on the given screen and leaves the rest to a single
 * action sequence: wait, pop up, stay, shrink, remove. Both entry points share addBubble and popUp
 * and differ in where the bubble waits and who picks its text. Nothing is remembered between
 * calls, so bubbles may overlap in time.
 */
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
// Slots 3 and 4 get the picture flipped, slots 0 to 2 do not.
constexpr int kFirstMirroredSlot = 3;
constexpr Point kIdleTextAt{15, 32};
constexpr float kIdleSeconds = 2.5f;

/// Where a talk bubble waits, out of sight, for its delay.
constexpr Point kBubbleWaitsAt{-1000, -1000};
constexpr float kBubbleStartScale = 0.1f;

Ref<Node> addBubble(Node& screen, const char* pictureName, bool mirrored, Placement place) {
    place.z = kBubbleZ;
    const auto bubble = screen.add(picture(pictureName), place);
    bubble->setFlipX(mirrored);
    return bubble;
}

/// From a shown bubble to its removal.
Action popUp(float stay) {
    // Starts with show() because both callers hand over a hidden bubble. With kTalkSeconds it
    // lasts 0.15 + 0.08 + 1.1 + 0.15 = 1.48 seconds.
    return act::sequence({act::show(), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.08f, 1), act::delay(stay),
                          act::scaleTo(0.15f, 0.01f), act::remove()});
}

}  // namespace

void ShowBossTalk(Node& screen, const std::string& text, TalkSide side, float delay) {
    const bool right = side == TalkSide::Opponent;
    const auto bubble = addBubble(screen, "对话框1.png", right, {.at = kBubbleWaitsAt});
    bubble->add(label(text, 25, kTalkBox, kBlack), {.at = kTalkTextAt, .anchor = kLowerLeft});
    // Hidden before it is shrunk and moved, so that it first appears in place and at a tenth of
    // its size.
    bubble->run(act::sequence({act::delay(delay), act::hide(), act::scaleTo(0, kBubbleStartScale),
                               act::place(right ? kOpponentTalkAt : kHeroTalkAt), popUp(kTalkSeconds)}));
}

void showIdleTalk(Node& screen, int iconCount) {
    const auto& lines = gameData.exploreWaitTalkList;
    if (lines.empty() || iconCount < 1) return;
    // A slot needs both an icon and a position: 7 icons give an upper bound of 4, 2 icons give 1.
    // Without the check above, no icons would give -1.
    const int slot = randomInt(0, std::min<int>(iconCount, std::size(kIdleTalkAt)) - 1);
    const std::string& text = lines[randomInt(0, static_cast<int>(lines.size()) - 1)]->talk;
    // The cast comes before the division, which would otherwise cut 0.3 to 0.9 down to 0.
    const float delay = static_cast<float>(randomInt(3, 10)) / 10;
    // Hidden at its place from the start: shown before its wait, it would stand full size in the corner.
    const auto bubble = addBubble(screen, "对话框2.png", slot >= kFirstMirroredSlot,
                                  {.at = kIdleTalkAt[slot], .scale = kBubbleStartScale, .visible = false});
    bubble->add(label(text, 28, kBlack), {.at = kIdleTextAt, .anchor = kLowerLeft});
    bubble->run(act::sequence({act::delay(delay), popUp(kIdleSeconds)}));
}

}  // namespace vaskor
