/*
 * Plays the particle effects and checks when they emit, where they end and when they leave the
 * scene. A definition is first extracted from the effect pack to a file in the data folder, and
 * unloadAllPlist deletes these copies again. The tests therefore watch both the children of the
 * scene and the files. They also cover names that must not be opened, a pack that cannot be read
 * and the angle between two points.
 */
#include <filesystem>

#include "Activity.h"
#include "EffectClass.h"
#include "GLParticleSystemQuad.h"
#include "GLRes.h"
#include "QmFile.h"
#include "SceneTest.h"

namespace vaskor {
namespace {

constexpr Point kFrom{100, 200};
constexpr Point kTo{100, 700};

class EffectTest : public SceneTest {
protected:
    bool extracted(const std::string& name) const { return std::filesystem::exists(dataFolder() / name); }
    // The effect added last. The scene must have a child, and the result is null when that child
    // is not a particle system.
    Ref<Particles> latest() { return std::dynamic_pointer_cast<Particles>(scene().children().back()); }
};

TEST_F(EffectTest, EachIsPreloadedPlayedAndRemovedOnTime) {
    struct Effect {
        const char* definition;
        // With true the call only extracts the definition and adds nothing to the scene; with
        // false it plays the effect.
        std::function<void(Node&, bool)> play;
        // Whether the 0.4 seconds given as a delay hold back the particles. The effects with false
        // emit from the start.
        bool waitsForDelay;
        double lifetime;
    };
    using E = EffectClass;
    const Effect effects[] = {
        {"getattch1.plist", [](Node& on, bool only) { E::getattch1(on, kTo, 0.4f, only); }, true, 0.9},
        {"getattch2.plist", [](Node& on, bool only) { E::getattch2(on, kTo, 0.4f, only); }, true, 0.9},
        {"getattch3.plist", [](Node& on, bool only) { E::getattch3(on, kTo, 0.4f, only); }, true, 0.9},
        {"leveluppar.plist", [](Node& on, bool only) { E::getattch4(on, kTo, 0.4f, only); }, true, 0.9},
        {"jx1.plist", [](Node& on, bool only) { E::jx1(on, kTo, 0.6f, 0.4f, only); }, false, 5.4},
        {"A013.plist", [](Node& on, bool only) { E::startAddition(on, kTo, 0.6f, 0.4f, only); }, false, 5.4},
        {"jx2.plist", [](Node& on, bool only) { E::jx2(on, kTo, 0.6f, 0.4f, only); }, true, 2.2},
        {"zd1.plist", [](Node& on, bool only) { E::zd1(on, kFrom, kTo, 0.6f, only); }, false, 1.1},
        {"zd2.plist", [](Node& on, bool only) { E::zd2(on, kFrom, kTo, 0.6f, only); }, false, 1.1},
        {"zd3.plist", [](Node& on, bool only) { E::zd3(on, kFrom, kTo, 0.6f, only); }, false, 1.1},
        {"test2.plist", [](Node& on, bool only) { E::zd7("test2.plist", on, kFrom, kTo, 0.6f, true, only); },
         false, 2.1},
    };
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.definition);
        effect.play(scene(), true);
        EXPECT_TRUE(extracted(effect.definition));
        ASSERT_TRUE(scene().children().empty());

        effect.play(scene(), false);
        const auto particles = latest();
        wait(0.3);
        EXPECT_EQ(particles->particleCount() == 0, effect.waitsForDelay);
        wait(0.25);
        EXPECT_GT(particles->particleCount(), 0);
        // 0.3 + 0.25 seconds have passed, so this leads to 0.05 seconds before the end, and the
        // wait of 0.1 below to 0.05 after it. For a lifetime of 0.9 the checks fall at 0.85 and
        // 0.95 seconds.
        wait(effect.lifetime - 0.6);
        EXPECT_TRUE(particles->parent());
        EXPECT_EQ(particles->position(), kTo);
        wait(0.1);
        ASSERT_TRUE(scene().children().empty());
    }
    EffectClass::unloadAllPlist();
    for (const Effect& effect : effects) EXPECT_FALSE(extracted(effect.definition));
}

TEST_F(EffectTest, LastingEffectsOutliveTheCleanUp) {
    EffectClass::showCard(scene());
    const auto sparkle = latest();
    EffectClass::mainEffectClass(scene(), kFrom);
    // Deletes the files while both effects are playing. They must go on without them, and the
    // clean-up must not take their nodes away either.
    EffectClass::unloadAllPlist();
    wait(10);
    EXPECT_EQ(sparkle->position(), kScreenCentre);
    EXPECT_TRUE(sparkle->emitting() && sparkle->parent());
    EXPECT_GT(latest()->particleCount(), 0);
}

TEST_F(EffectTest, PlaysAfterItsSheetWasLoadedAndItsCopyDeleted) {
    // One file is both a sheet and a particle definition.
    ASSERT_TRUE(EffectClass::loadPlist("C011.plist"));
    ASSERT_TRUE(GLRes::loadPlist("C011.plist", "C011.png"));
    // The names have been loaded by now, but the copy is gone, so playing must not rely on the
    // earlier load.
    EffectClass::unloadAllPlist();
    EffectClass::zd7("C011.plist", scene(), kTo, kFrom, 1, false);
    ASSERT_EQ(scene().children().size(), 1u);
    wait(0.3);
    EXPECT_GT(latest()->particleCount(), 0);
    // The flight goes straight down, from y 700 to y 200, which is an angle of -90. The emission
    // follows that angle, while the node itself is turned by 180.
    EXPECT_EQ(latest()->rotation(), 180);
    EXPECT_EQ(latest()->definition().angle.mean, -90);
}

TEST_F(EffectTest, UnknownNamesAndPathsShowNothingAndLeaveNoFile) {
    allowMissing("nothing.plist");
    std::filesystem::create_directory(dataFolder() / "inner");
    // Leaves a real file in the data folder and, with the folder made above, a path with two dots
    // that leads to it. Only a check of the name itself can keep that path from being played.
    ASSERT_TRUE(EffectClass::loadPlist("zd1.plist"));
    for (const char* name : {"nothing.plist", "inner/../zd1.plist", "..", ""}) {
        EffectClass::zd5(name, scene(), kFrom, kTo, 1);
        EXPECT_TRUE(scene().children().empty()) << name;
    }
    EXPECT_FALSE(extracted("nothing.plist"));
}

TEST_F(EffectTest, WithoutTheEffectPackNothingShowsAndTheGameGoesOn) {
    ASSERT_TRUE(EffectClass::loadPlist("zd1.plist"));
    // Removes the copy of an effect that did load once, so that its earlier success cannot hide
    // the failure below.
    EffectClass::unloadAllPlist();
    GLRes::reset();
    // Makes each attempt to open an asset fail. The reset before it drops what is loaded, so the
    // pack has to be opened again.
    activity().java().defineStatic({kAssetReaderClass, "fopen", "(Ljava/lang/String;)I"},
                                   [](const engine::java::Arguments&) { return 0; });
    for (const char* name : {"res.effect.rzp", "getattch1.plist", "test2.plist", "zd1.plist", "C011.plist"})
        allowMissing(name);

    EffectClass::getattch1(scene(), kTo, 0);
    EffectClass::showCard(scene());
    EffectClass::zd1(scene(), kFrom, kTo, 0.5f);
    EffectClass::zd7("C011.plist", scene(), kFrom, kTo, 0.5f, false, true);
    wait(1);
    EXPECT_TRUE(scene().children().empty());
    EXPECT_TRUE(logged("effect [zd1.plist] cannot be extracted"));
    // The clean-up must also cope with effects whose extraction failed.
    EffectClass::unloadAllPlist();
    EXPECT_FALSE(extracted("zd1.plist"));
}

// Angles run counterclockwise from the positive x axis and stay within half a turn to either side,
// so (-10, -10) gives -135 and not 225. Two equal points have no direction and give 0.
TEST(EffectAngle, IsInWholeDegrees) {
    const std::pair<Point, int> cases[] = {{{10, 0}, 0},    {{0, 10}, 90},      {{0, -10}, -90},
                                           {{-10, 0}, 180}, {{-10, -10}, -135}, {{0, 0}, 0}};
    for (const auto& [to, degrees] : cases) EXPECT_EQ(EffectClass::getAngle({0, 0}, to), degrees);
}

}  // namespace
}  // namespace vaskor
