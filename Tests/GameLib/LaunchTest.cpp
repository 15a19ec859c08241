// Launch, background, foreground and shutdown, and the sound switches that the launch restores.
#include "BareDevice.h"
#include "Common.h"
#include "GLSound.h"
#include "GLUserData.h"
#include "GameKit.h"
#include "engine/Audio.h"
#include "engine/Notifications.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

class Launch : public BareDevice {
protected:
    Launch() { launch(); }

    // Launches and runs one step, after which the tests expect a running scene. It is static and
    // callable again, so a test can relaunch after nativeShutdown().
    static void launch() {
        native::nativeInit(720, 1280);
        director().step();
    }

    // The first test reads this reference again after a shutdown and a second launch, so it relies
    // on the same object serving both.
    GLSound& sound = GLSound::shareGLSound();
};

TEST_F(Launch, SwitchesAreOnAtFirstAndLaterOnlyForExactlyOne) {
    EXPECT_TRUE(sound.musicOn && sound.effectOn);
    // The first launch also leaves the defaults in the slots: "1" and "1" join to "11".
    EXPECT_EQ(GLUserData::load(SLOT_MUSIC) + GLUserData::load(SLOT_EFFECTS), "11");

    GLUserData::save(SLOT_MUSIC, "true");
    // An empty slot counts as never set and gives the default, on. The "true" above is set but is
    // not exactly "1", so it means off.
    GLUserData::save(SLOT_EFFECTS, "");
    native::nativeShutdown();
    launch();
    EXPECT_FALSE(sound.musicOn);
    EXPECT_TRUE(sound.effectOn);
}

TEST_F(Launch, SwitchedOffSoundIsNeitherStartedNorStopped) {
    GameKit::playLogin();
    GameKit::playClickSound();
    // The welcome music is already playing here. With the switches off, playFight() must neither
    // replace it nor stop it, so the list of played sounds stays at two.
    sound.musicOn = sound.effectOn = false;
    GameKit::playFight();
    GameKit::playJump();

    EXPECT_THAT(audio::played(), ElementsAre("m_welcome.mp3", "e_button.wav"));
    EXPECT_EQ(audio::currentMusic(), "m_welcome.mp3");
}

TEST_F(Launch, ASecondSurfaceIsAnnouncedAndLaunchesNothing) {
    // The Ref keeps the scene alive, so the comparison below cannot be fooled by a new scene at
    // the same address.
    const Ref<Scene> scene = director().runningScene();
    int announced = 0;
    const auto subscription = notifications::subscribe("surface_recreated", [&] { ++announced; });
    // The odd size of 1 by 1 would show up in frameSize() if the second call set anything up
    // again.
    native::nativeInit(1, 1);
    native::nativeCheckPayOrder();
    director().step();

    EXPECT_EQ(announced, 1);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(director().frameSize(), Size(720, 1280));
}

TEST_F(Launch, TheBackgroundStopsTimeDrawingAndMusic) {
    int ticks = 0;
    director().runningScene()->schedule("tick", 0, [&] { ++ticks; });
    // The step comes before the values are read, so each call reports the state after one more
    // frame.
    const auto ticksDrawsAndPlays = [&] {
        director().step();
        return std::tuple(ticks, director().animating(), !audio::isMusicPaused());
    };
    native::nativeOnPause();
    EXPECT_EQ(ticksDrawsAndPlays(), std::tuple(0, false, false));
    native::nativeOnResume();
    // One tick, not two: the step spent in the background is not made up for.
    EXPECT_EQ(ticksDrawsAndPlays(), std::tuple(1, true, true));
}

// The platform cancels a finger that is down as the game leaves the screen; the background itself does not.
TEST_F(Launch, TheBackgroundLeavesAFingerThatIsDownToThePlatform) {
    class Finger : public Node {
    public:
        bool handleTouchBegan(const Touch&) override { return true; }
        void handleTouchEnded(const Touch&) override { ended = true; }
        bool ended = false;
    };
    const auto finger = make<Finger>();
    finger->listenForTouches(0, Swallow::Yes);
    // The node is in no scene, so the test enters it by hand and has to pair that with onExit() at
    // the end.
    finger->onEnter();
    director().touches().began({300, 500});
    native::nativeOnPause();
    native::nativeOnResume();
    director().touches().ended({300, 500});
    // This holds only if the touch that began before the pause still belongs to the node after the
    // resume.
    EXPECT_TRUE(finger->ended);
    finger->onExit();
}

TEST_F(Launch, AShutdownLeavesNothingForTheNextLaunch) {
    GameKit::server_url = "http://example.com/";
    GameKit::selected_server_id = 3;
    native::nativeOnPause();
    native::nativeShutdown();
    // Each node must be gone, the running scene included, so a Ref to a node held by this test
    // across the shutdown would make the count fail.
    EXPECT_EQ(Node::liveCount(), 0);

    launch();
    EXPECT_TRUE(director().runningScene());
    EXPECT_EQ(GameKit::server_url, "");
    EXPECT_EQ(GameKit::selected_server_id, -1);
}

}  // namespace
}  // namespace vaskor
