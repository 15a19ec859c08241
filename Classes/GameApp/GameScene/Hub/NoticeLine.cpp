/*
 * Runs the notices as a loop that renews itself: `start` sets a short timer, and each turn fetches
 * the next title, starts its movement, calls the owner back and sets the timer for the next turn.
 */
#include "NoticeLine.h"

#include "GameData.h"

namespace vaskor {
namespace {

constexpr const char* kTurnTimer = "turn";
constexpr Color kColor{109, 236, 255};
constexpr Point kRestAt{100, 140};
constexpr Point kOffRightAt{640, 140};

constexpr float kFirstTurnDelay = 0.1f;
constexpr float kEntrySeconds = 0.3f;
constexpr float kRestSeconds = 4.6f;
// Entry and rest take 4.9 s together, which leaves 0.1 s for the jump back before the next turn.
constexpr float kTurnSecondsBeforeScroll = 5;

// The way out to the left.
struct Scroll {
    std::size_t distance;  // beyond the left edge
    float seconds;
};

// Counts bytes, not characters. Up to 55 bytes take 5 s; 100 bytes travel 5 * 100 + 640 = 1140,
// and the whole-number division makes that 11 s.
Scroll scrollFor(std::size_t bytes) {
    constexpr std::size_t kLongestShortNotice = 55;
    constexpr std::size_t kScreenWidth = 640;
    constexpr std::size_t kWidthPerByte = 5;
    constexpr std::size_t kSpeed = 100;

    if (bytes <= kLongestShortNotice) return {kScreenWidth, 5};
    const std::size_t distance = kWidthPerByte * bytes + kScreenWidth;
    const std::size_t wholeSeconds = distance / kSpeed;
    return {distance, static_cast<float>(wholeSeconds)};
}

}  // namespace

NoticeLine::NoticeLine() : Label("", 24) {
    Label::setColor(kColor);
    Label::setAnchor(kMiddleLeft);
    Label::setPosition(kRestAt);
}

void NoticeLine::start(Callback<> onTurn) {
    onTurn_ = std::move(onTurn);
    scheduleOnce(kTurnTimer, kFirstTurnDelay, &NoticeLine::scrollNotiTimer);
}

void NoticeLine::scrollNotiTimer() {
    setText(nextNotice());
    const Scroll scroll = scrollFor(text().size());
    // The line is hidden while it jumps back to the right, so the return is not seen.
    run(act::sequence({act::moveTo(kEntrySeconds, kRestAt), act::delay(kRestSeconds),
                       act::moveTo(scroll.seconds, {-static_cast<float>(scroll.distance), kRestAt.y}),
                       act::hide(), act::moveTo(0.001f, kOffRightAt), act::show()}));
    onTurn_();
    scheduleOnce(kTurnTimer, kTurnSecondsBeforeScroll + scroll.seconds, &NoticeLine::scrollNotiTimer);
}

std::string NoticeLine::nextNotice() {
    const auto& notices = gameData.notiList;
    if (notices.empty()) return {};
    // The index starts at -1, so the first notice is number 0. The check also catches a list that
    // has become shorter since the last turn.
    if (++noticeIndex >= std::ssize(notices)) noticeIndex = 0;
    return notices[noticeIndex]->title;
}

}  // namespace vaskor
