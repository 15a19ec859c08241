// Assets, sound, posted work, notifications, the clock, random numbers and the in-process Java bridge.
#include "LogCapture.h"
#include "TemporaryFolder.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Codec.h"
#include "engine/Files.h"
#include "engine/JavaInProcess.h"
#include "engine/MainThread.h"
#include "engine/Notifications.h"
#include "engine/Random.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Points the asset root at a temporary folder and captures the log. The members depend on their
// order: `root` is made from `folder`, which is also destroyed after it.
class AssetFolder : public testing::Test {
protected:
    AssetFolder() {
        std::filesystem::create_directories(root / "inner");
        assets::setRoot(root);
        assets::clearMissing();
    }
    ~AssetFolder() override {
        // Runs before the members are destroyed, so sound is closed while its files still exist.
        audio::close();
        assets::setRoot("");
    }

    driver::TemporaryFolder folder;
    const std::filesystem::path root = folder.path() / "assets";
    support::LogCapture log;
};

TEST_F(AssetFolder, OnlyPlainNamesAreFound) {
    // All three files exist, so a name refused below is refused for its form and not because
    // nothing is there.
    for (const auto& path : {root / "图.png", root / "inner/图.png", folder.path() / "secret"})
        writeFile(path, "x");

    EXPECT_EQ(assets::read("图.png"), "x");
    for (const std::string& name :
         std::vector<std::string>{"inner/图.png", "../secret", folder.path() / "secret", "inner", "..", "",
                                  std::string("图.png\0x", 9)}) {
        EXPECT_FALSE(assets::read(name)) << name;
    }
}

TEST_F(AssetFolder, MissingAndBrokenSoundsAreLoggedOnceAndAFormatIsToldByItsBytes) {
    const std::string wave = base64Decode("UklGRigAAABXQVZFZm10IBAAAAABAAEARKwAAIhYAQACABAAZGF0YQQAAAAAAAAA");
    writeFile(root / "tap.wav", wave);
    // The same bytes under another extension: the music has to play although its name promises a
    // different format.
    writeFile(root / "theme.mp3", wave);
    writeFile(root / "broken.wav", "RIFF");
    // SDL's dummy driver needs no sound hardware. The variable is read when audio opens, so it has
    // to be set before.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio::open();

    // The second round must add no log lines for sounds that already failed.
    for (int round = 0; round < 2; ++round) {
        for (const char* effect : {"tap.wav", "broken.wav", "absent.wav"}) audio::playEffect(effect);
        audio::playMusic("theme.mp3");
    }
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("broken.wav"), HasSubstr("absent.wav")));
    // The broken file is there, so it is logged without being listed as missing.
    EXPECT_THAT(assets::missing(), ElementsAre("absent.wav"));
    EXPECT_EQ(audio::currentMusic(), "theme.mp3");
}

TEST_F(AssetFolder, WithoutASoundDeviceEverythingWorksSilently) {
    writeFile(root / "theme.mp3", "");
    // No driver has this name, so opening fails. The usable one is put back at once for later
    // tests, and the device stays closed.
    setenv("SDL_AUDIODRIVER", "absent", true);
    audio::open();
    setenv("SDL_AUDIODRIVER", "dummy", true);

    audio::playMusic("theme.mp3");
    audio::setMusicVolume(7);
    // One line for the missing device is all; the empty music file must not add a complaint.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no sound")));
    // The request is noted even though nothing sounds, and the volume of 7 is clamped to 1.
    EXPECT_THAT(audio::played(), ElementsAre("theme.mp3"));
    EXPECT_EQ(audio::musicVolume(), 1);
}

TEST(PostedWork, RunsInOrderAndWhatItPostsWaitsForTheNextStep) {
    std::vector<int> order;
    // Posts from another thread, and the join makes sure that everything is queued before the
    // first check.
    std::jthread([&] {
        postToMainThread([&] {
            order.push_back(1);
            postToMainThread([&] { order.push_back(3); });
        });
        postToMainThread([&] { order.push_back(2); });
    }).join();

    EXPECT_THAT(order, IsEmpty());
    // Runs what was queued at the start and leaves the rest, so work that keeps posting itself
    // cannot hold up a frame.
    runPostedWork();
    EXPECT_THAT(order, ElementsAre(1, 2));
    runPostedWork();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(Notifications, ListenersMayComeAndGoDuringAPost) {
    std::string heard;
    notifications::Subscription first, second, late;
    first = notifications::subscribe("event", [&] {
        // The running handler drops its own subscription, so post() has to keep it alive until it
        // returns. The second listener, though not yet called, must not hear this event either.
        first = second = nullptr;
        // Subscribed during the post, so it hears the second one and not the first.
        late = notifications::subscribe("event", [&] { heard += "late "; });
        heard += "first ";
    });
    second = notifications::subscribe("event", [&] { heard += "second "; });

    notifications::post("other");
    notifications::post("event");
    notifications::post("event");
    EXPECT_EQ(heard, "first late ");
}

TEST(Sources, TheClockCanBeReplaced) {
    // Months count from 0 and years from 1900, hence March 2031. Both conversions use local time,
    // so the result does not depend on the time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 9, .tm_mon = 2, .tm_year = 131, .tm_isdst = -1};
    setClockSource([time = std::mktime(&noon)] { return time; });
    EXPECT_EQ(formatLocalTime("%Y-%m-%d %H"), "2031-03-09 12");
    // Takes the fixed time away again, since the source is shared with other tests.
    setClockSource({});
}

TEST(Sources, ASeedRepeatsItsNumbersAndRangesIncludeBothEnds) {
    const auto draw = [] {
        seedRandom(7);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return randomInt(-1, 2); });
        return numbers;
    };
    const auto numbers = draw();
    EXPECT_EQ(draw(), numbers);
    // A hundred draws from four values are enough to meet each of them, both ends included.
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1, 2));

    setRandomSource([] { return 0xffffffff; });
    // The full range has 2^32 values, one more than 32 bits can count, so its size has to be
    // computed in a wider type.
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), INT_MAX);
    // The largest raw number divided by 2^32 would round to 1 as a float, which the range
    // excludes.
    EXPECT_LT(randomFloat(), 1);
    setRandomSource({});
}

TEST(InProcessJava, AMethodIsFoundOnlyByItsExactDescriptionAndWithFittingArguments) {
    const support::LogCapture log;
    // The description reads: takes a String and an int, returns a byte array.
    const java::Method repeat{"Box", "repeat", "(Ljava/lang/String;I)[B"};
    const auto backend = std::make_shared<java::InProcessBackend>();
    backend->defineInstanceGetter("Box", "get");
    backend->define(repeat, [](const java::Arguments& in) {
        // Repeats the first character of the text, so "x" and 3 give "xxx".
        return java::Bytes{std::string(in[1].integer(), in[0].text().front())};
    });
    java::setBackend(backend);
    const java::Object box = java::callStatic({"Box", "get", "()Ljava/lang/Object;"})->object();

    EXPECT_EQ(java::call(box, repeat, {"x", 3})->bytes(), "xxx");
    // Each call differs from the working one in a single point: no receiver, a null receiver,
    // another return type, an argument too few, a float for the int. None may reach the function.
    EXPECT_FALSE(java::callStatic(repeat, {"x", 3}));
    EXPECT_FALSE(java::call(nullptr, repeat, {"x", 3}));
    EXPECT_FALSE(java::call(box, {"Box", "repeat", "(Ljava/lang/String;I)V"}, {"x", 3}));
    EXPECT_FALSE(java::call(box, repeat, {"x"}));
    EXPECT_FALSE(java::call(box, repeat, {"x", 3.0f}));

    // Looking a method up calls nothing.
    EXPECT_TRUE(java::has(box, repeat));
    EXPECT_FALSE(java::has(nullptr, repeat));
    EXPECT_FALSE(java::has(box, {"Box", "repeat", "(Ljava/lang/String;I)V"}));
    // The getter is static, so it is not found on an object.
    EXPECT_FALSE(java::has(box, {"Box", "get", "()Ljava/lang/Object;"}));
    java::setBackend(nullptr);
    // With no backend a call gives nothing, just as for an unknown method.
    EXPECT_FALSE(java::call(box, repeat, {"x", 3}));
    EXPECT_FALSE(java::has(box, repeat));
}

}  // namespace
}  // namespace engine
