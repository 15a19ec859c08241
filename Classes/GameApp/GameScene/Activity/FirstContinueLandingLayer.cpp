/*
 * Builds the whole panel in init: the frame, up to six icon days in a grid, the seventh day as a
 * card, and the close button. The state of each reward is read once, while the panel is built, so
 * a later change shows only in a new panel. At most one day, the latest received, gets the
 * animated stamp; earlier received days carry a still mark.
 */
#include "FirstContinueLandingLayer.h"

#include <algorithm>

#include "CardSprite.h"
#include "GameData.h"
#include "GameKit.h"
#include "RewardTables.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFrameAt{324, 504.5};
constexpr Point kCloseAt{561, 676};
constexpr Point kFirstIconAt{99, 504.5};
constexpr Point kFirstCaptionAt{99, 446};
constexpr Point kGridStep{120, -150};
constexpr int kColumns = 3;
constexpr float kIconScale = 0.86f;
constexpr Point kCardAt{506, 426.5};
constexpr Point kCardCaptionAt{508, 304};
constexpr Point kOffstage{-1000, -1000};

constexpr int kIconDays = 6;
constexpr char kReceivedMark[] = "首次连续登录已领取图标.png";

// Only -1 means not received; every other state counts as received, 0 included.
bool received(const EventReward& award) {
    return award.state != -1;
}

}  // namespace

Ref<FirstContinueLandingLayer> FirstContinueLandingLayer::create() {
    return makeScreen<FirstContinueLandingLayer>(TAG_VIEW_DEFAULT);
}

bool FirstContinueLandingLayer::init() {
    const auto modal = addModal(*this, 0);
    modal->add(picture("首次连续登录框.png"), kFrameAt);

    const auto& awards = MFirstContinueLoginReward::shareMFirstContinueLoginReward().getArray();
    // Records after the seventh are ignored. An empty table gives 0 days and a latest of -1, so
    // neither an icon nor a card is added.
    const int days = std::min(static_cast<int>(awards.size()), kIconDays + 1);
    // The search runs back from the last day shown, the card included. If only the first three
    // days are received, it ends at 2: days 0 and 1 get the still mark and day 2 the stamp. If the
    // card is received, it stays at 6, which no icon matches, so the card alone is animated.
    int latest = days - 1;
    while (latest >= 0 && !received(*awards[latest])) --latest;
    for (int i = 0; i < std::min(days, kIconDays); ++i) addIconDay(*awards[i], i, i == latest);
    if (days > kIconDays) addCardDay(*awards[kIconDays]);

    modal->addSubMenu()->add(button("首次连续登录框-关闭1.png", "首次连续登录框-关闭2.png",
                                    {this, &FirstContinueLandingLayer::closeLayer}),
                             kCloseAt);
    return true;
}

void FirstContinueLandingLayer::closeLayer() {
    GameKit::playClickSound();
    removeFromParent();
}

void FirstContinueLandingLayer::addIconDay(const EventReward& award, int index, bool isLatest) {
    // Index 4 gives row 1 and column 1, so the icon lies at {219, 354.5}. The caption takes the
    // same offset from its own first point.
    const int row = index / kColumns;
    const Point offset{kGridStep.x * (index % kColumns), kGridStep.y * row};
    const Point at = kFirstIconAt + offset;
    add(getIcon(award), {.at = at, .scale = kIconScale});
    add(outlinedLabel(award.title, 20), kFirstCaptionAt + offset);
    if (isLatest) {
        stamp(at, 1);
    } else if (received(award)) {
        add(picture(kReceivedMark), at);
    }
}

void FirstContinueLandingLayer::addCardDay(const EventReward& award) {
    // For this day the general fields v1, v2, v4, v5 and v6 describe the card.
    const CardFace face{.picture = GameData::getCardFilename(award.v4),
                        .name = award.v1,
                        .rarity = award.v2,
                        .type = award.v6,
                        .element = award.v5};
    add(CardSprite::create(face, kCardAt), kCardAt);
    add(outlinedLabel(award.title, 22), kCardCaptionAt);
    if (received(award)) stamp(kCardAt, 1.5f);
}

// The mark is enlarged and moved into place while still hidden, in next to no time, and only then
// shown, so that the player sees it shrink onto its target but not jump there.
void FirstContinueLandingLayer::stamp(Point at, float finalScale) {
    add(picture(kReceivedMark), kOffstage)
        ->run(act::sequence({act::hide(), act::fadeOut(0.001f), act::delay(0.5f), act::scaleTo(0.0001f, 5),
                             act::moveTo(0.0001f, at), act::show(),
                             act::spawn({act::fadeIn(0.3f), act::scaleTo(0.3f, finalScale)})}));
}

}  // namespace vaskor
