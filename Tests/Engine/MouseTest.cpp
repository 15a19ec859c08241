/*
 * Plays scripted SDL events through a window's real loop and records what the touch handlers of a
 * node hear. Each script is queued whole before run() starts and ends with SDL_QUIT, which lets
 * the loop return. The recording nodes claim the touch, since otherwise they would hear nothing of
 * its later phases. Time stamps in the events, not real waiting, stand for the pace of the hand.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "DrawingFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class MoveRecorder : public Node {
public:
    bool handleTouchBegan(const Touch&) override { return true; }
    void handleTouchMoved(const Touch& touch) override {
        // Keeps the vertical step alone, because the drag in these tests goes straight up.
        moves.push_back(touch.location.y - touch.previous.y);
    }

    std::vector<float> moves;
};

class PhaseRecorder : public Node {
public:
    explicit PhaseRecorder(std::vector<std::string>& heard) : heard_(heard) {}

    // The comma notes the phase first and then returns true, which claims the touch.
    bool handleTouchBegan(const Touch&) override { return heard_.emplace_back("began"), true; }
    void handleTouchEnded(const Touch&) override { heard_.emplace_back("ended"); }
    void handleTouchCancelled(const Touch&) override { heard_.emplace_back("cancelled"); }

private:
    std::vector<std::string>& heard_;
};

class Mouse : public DrawingFixture {
protected:
    /// The moves that the game hears of a drag of 20 pixels, one a millisecond, all within a frame.
    std::vector<float> dragAndReleaseAfter(Uint32 restMilliseconds) {
        const auto recorder = scene->add(make<MoveRecorder>());
        recorder->listenForTouches(0, Swallow::Yes);
        const auto window = openWindow(640, 960);
        // SDL counts these calls, so the matching SDL_QuitSubSystem below releases just this one.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        std::vector<SDL_Event> events{
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 500}}};
        for (int pixel = 1; pixel <= 20; ++pixel) {
            // SDL measures y downwards from the top, so a falling y is a move up and reaches the
            // node as a positive step.
            events.push_back(
                {.motion = {
                     .type = SDL_MOUSEMOTION, .timestamp = Uint32(pixel), .x = 300, .y = 500 - pixel}});
        }
        // The last motion is stamped 20, so the difference to this stamp is how long the mouse
        // rested before the release.
        events.push_back({.button = {.type = SDL_MOUSEBUTTONUP,
                                     .timestamp = 20 + restMilliseconds,
                                     .button = SDL_BUTTON_LEFT,
                                     .x = 300,
                                     .y = 480}});
        events.push_back({.type = SDL_QUIT});
        // Unlike SDL_PushEvent, this keeps the time stamps.
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        window->run({});
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        return recorder->moves;
    }
};

TEST_F(Mouse, MovesOnceAFrameHoweverOftenItReports) {
    // Twenty reports of one pixel in the same frame arrive as one move of 20.
    EXPECT_THAT(dragAndReleaseAfter(1), ElementsAre(20));
}

TEST_F(Mouse, HasNoSpeedLeftWhenItIsReleasedAfterARest) {
    // After a rest of 300 ms one more move, of 0, comes before the release, so a speed taken from
    // the last move is 0.
    EXPECT_THAT(dragAndReleaseAfter(300), ElementsAre(20, 0));
}

// The game leaves a finger that is down when it goes to the background to the platform, as a phone's does.
TEST_F(Mouse, IsLetGoBeforeTheGameHearsThatItsWindowIsMinimised) {
    std::vector<std::string> heard;
    scene->add(make<PhaseRecorder>(heard))->listenForTouches(0, Swallow::Yes);
    const auto window = openWindow(640, 960);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 500}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 300, .y = 500}},
        {.type = SDL_QUIT},
    };
    SDL_PeepEvents(events, static_cast<int>(std::size(events)), SDL_ADDEVENT, 0, 0);
    // The callbacks write to the same list as the node, which makes the order between them
    // visible.
    window->run({.minimised = [&] { heard.emplace_back("minimised"); },
                 .restored = [&] { heard.emplace_back("restored"); }});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // The cancellation has to come before "minimised". The button release after the restore ends
    // nothing, as the touch is already gone.
    EXPECT_THAT(heard, ElementsAre("began", "cancelled", "minimised", "restored"));
}

}  // namespace
}  // namespace engine
