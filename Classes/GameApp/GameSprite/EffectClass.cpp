/*
 * Plays particle effects whose definitions come out of one pack. The public effects go through
 * `addEffect`, which has `loadPlist` copy the definition into the temporary directory and build
 * the particles from it, and then hangs them on the parent. Bursts and glows are next timed by
 * `emitLater` and projectiles by `fly`; both run a sequence on the effect that ends by removing
 * it. A null from `addEffect` means there is nothing to time, which is how preloading leaves
 * early. `loadedNames` ties loading to cleaning up: `loadPlist` appends to it and `unloadAllPlist`
 * empties it.
 */
#include "EffectClass.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "FileSystem.h"
#include "GLParticleSystemQuad.h"
#include "GLRes.h"
#include "GLSys.h"
#include "Shutdown.h"
#include "engine/Assets.h"
#include "engine/Files.h"

namespace vaskor {
namespace {

constexpr char kEffectPack[] = "res.effect.rzp";
constexpr int kEffectZ = 4;
constexpr int kSparkleZ = 1;
constexpr int kButtonGlowZ = 10;
constexpr float kHitSeconds = 0.3f;

/// The definitions whose copies `unloadAllPlist` will delete: one entry per load, so a name loaded twice is
/// there twice, and its second delete finds nothing.
std::vector<std::string> loadedNames;
const ResetAtShutdown kReset{[] { loadedNames.clear(); }};

// A copy that already lies at `path` is used as it is and not compared with the pack, so a changed
// definition takes effect after the old copy has been deleted. `GL_CopyFile` reports success as 0.
bool extract(const std::string& name, const std::string& path) {
    if (openForReading(path)) return true;
    s_file_info* pack = GLRes::getResFile(kEffectPack);
    if (pack && GL_CopyFile(*pack, name, path) == 0) return true;
    log("effect [{}] cannot be extracted", name);
    assets::recordMissing(name);
    return false;
}

/// Loads the effect and, unless that is all that is wanted, adds it to the parent and gives it.
Ref<Particles> addEffect(const std::string& name, Node& parent, const Placement& placement,
                         bool preloadOnly) {
    const auto effect = EffectClass::loadPlist(name);
    return preloadOnly ? nullptr : parent.add(effect, placement);
}

// The lambda holds a plain reference, which stays good because the effect itself runs the action.
// An owning reference would form a cycle, with the effect holding an action that holds the effect.
// The same goes for `stopSystem`.
Action startSystem(Particles& effect) {
    return act::call([&effect] { effect.restart(); });
}

Action stopSystem(Particles& effect) {
    return act::call([&effect] { effect.stop(); });
}

/// Emits for `duration` from `delay` on, and leaves `lifetime` after that start.
void emitLater(Particles& effect, float delay, float duration, float lifetime) {
    // The lifetime counts from the restart, not from the end of the emission. With a delay of 0.2,
    // a duration of 0.3 and a lifetime of 0.5 the effect starts at 0.2 s, stops emitting at 0.5 s
    // and is removed at 0.7 s. A lifetime shorter than the duration cuts the emission off.
    effect.setDuration(duration);
    effect.run(act::sequence({act::delay(delay), startSystem(effect), act::delay(lifetime), act::remove()}));
}

/// Flies to the target, goes out there, and leaves `afterlife` later.
void fly(Particles& effect, Point to, float time, float afterlife) {
    // The angle is worked out from where the effect is now, so it must already stand at its
    // starting point and this must come before the move.
    effect.setAngle(static_cast<float>(EffectClass::getAngle(effect.position(), to)));
    // The steps run one after another: the effect is hidden on arrival, so the wait for
    // `afterlife` passes unseen. A `time` of 2 with an `afterlife` of 0.5 removes it after 2.5 s.
    effect.run(act::sequence(
        {act::moveTo(time, to), act::hide(), stopSystem(effect), act::delay(afterlife), act::remove()}));
}

void readAddition(const std::string& name, Node& parent, Point at, float duration, float delay,
                  bool preloadOnly) {
    const auto effect = addEffect(name, parent, {.at = at, .z = kEffectZ}, preloadOnly);
    if (!effect) return;
    // Keeps the effect quiet during the delay, until the restart in `emitLater`. `jx` leaves this
    // call out and so shows its glow from the start.
    effect->stop();
    // With a duration of 2 and a delay of 1 the glow begins at 1 s, emits until 3 s and is removed
    // at 7 s, which leaves its last particles time to fade.
    emitLater(*effect, delay, duration, 3 * duration);
}

void zd(const std::string& name, Node& parent, Point from, Point to, float time, bool preloadOnly) {
    const auto effect = addEffect(name, parent, {.at = from, .z = kEffectZ}, preloadOnly);
    if (effect) fly(*effect, to, time, 0.5f);
}

}  // namespace

Ref<GLParticleSystemQuad> EffectClass::loadPlist(const std::string& name) {
    // The name is joined to the temporary directory here and again for the delete in
    // `unloadAllPlist`, so one with a path in it could write and delete in other places.
    if (!assets::isPlainName(name)) {
        log("effect [{}] is not a plain file name", name);
        return nullptr;
    }
    // Comes before `extract`, which asks `GLRes` for this same pack.
    GLRes::loadRes(kEffectPack);
    const std::string path = GLSys::getTempDir() + name;
    log("effect plist {}", path);
    auto effect = extract(name, path) ? GLParticleSystemQuad::create(path) : nullptr;
    if (!effect) return nullptr;
    log("effect load end.");
    log("effect load return.");
    // Reached when the effect has been created, so names that failed to load are not noted for
    // deletion.
    loadedNames.push_back(name);
    return effect;
}

void EffectClass::unloadAllPlist() {
    // The exchange empties the shared list before the first delete, and the loop works on the old
    // contents. A name loaded afterwards is extracted afresh and noted in the new list.
    for (const std::string& name : std::exchange(loadedNames, {})) {
        std::remove((GLSys::getTempDir() + name).c_str());
    }
}

int EffectClass::getAngle(Point from, Point to) {
    const int angle = angleOf(from, to);
    log("effect angle {}", angle);
    return angle;
}

// The arc cosine gives the size of the angle, from 0 to 180, and the sign of `dy` gives its side.
// Straight up is 90; from (0, 0) to (3, -4) the cosine is 0.6, which comes to 53.16, is cut to 53
// and returned as -53.
int EffectClass::angleOf(Point from, Point to) {
    // Deliberately rough: straight left still truncates to 180.
    constexpr double kRoughPi = 3.14;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Two equal points have no direction and give 0. Without the test the division would be 0 by
    // 0, and converting the resulting NaN to an integer is undefined.
    const int degrees = length > 0 ? static_cast<int>(std::acos(dx / length) * 180 / kRoughPi) : 0;
    return dy < 0 ? -degrees : degrees;
}

void EffectClass::showCard(Node& parent) {
    const auto effect =
        addEffect("test2.plist", parent, {.at = kScreenCentre, .z = kSparkleZ, .scale = 2}, false);
    if (!effect) return;
    // Set before the restart, so that the new run has no end. No removal is scheduled, and the
    // sparkle stays with its parent.
    effect->setDuration(ParticleDefinition::kEndless);
    effect->restart();
}

void EffectClass::mainEffectClass(Node& parent, Point at) {
    // The result is not needed: the glow keeps the duration of its own definition and is not timed
    // for removal.
    addEffect("mainbuttonpor_1.plist", parent, {.at = at, .z = kButtonGlowZ}, false);
}

void EffectClass::getattch(const std::string& name, Node& parent, Point at, float delay, float duration,
                           bool preloadOnly) {
    const auto effect = addEffect(name, parent, {.at = at, .z = kEffectZ, .scale = 2}, preloadOnly);
    if (!effect) return;
    effect->stop();
    // The 0.5 s is fixed and does not grow with `duration`, so a longer duration does not keep the
    // burst on the screen.
    emitLater(*effect, delay, duration, 0.5f);
}

void EffectClass::getattch1(Node& parent, Point at, float delay, bool preloadOnly) {
    getattch("getattch1.plist", parent, at, delay, kHitSeconds, preloadOnly);
}

void EffectClass::getattch2(Node& parent, Point at, float delay, bool preloadOnly) {
    getattch("getattch2.plist", parent, at, delay, kHitSeconds, preloadOnly);
}

void EffectClass::getattch3(Node& parent, Point at, float delay, bool preloadOnly) {
    getattch("getattch3.plist", parent, at, delay, kHitSeconds, preloadOnly);
}

void EffectClass::getattch4(Node& parent, Point at, float delay, bool preloadOnly) {
    // The duration of 1 is longer than the 0.5 s that `getattch` allows, so this burst is still
    // emitting when it is removed.
    getattch("leveluppar.plist", parent, at, delay, 1, preloadOnly);
}

void EffectClass::jx(const std::string& name, Node& parent, Point at, float duration, float delay,
                     float scale, bool preloadOnly) {
    const auto effect = addEffect(name, parent, {.at = at, .z = kEffectZ, .scale = scale}, preloadOnly);
    // With a delay of 1 the glow is removed at 6 s, whatever its duration.
    if (effect) emitLater(*effect, delay, duration, 5);
}

void EffectClass::jx1(Node& parent, Point at, float duration, float delay, bool preloadOnly) {
    jx("jx1.plist", parent, at, duration, delay, 1, preloadOnly);
}

void EffectClass::startAddition(Node& parent, Point at, float duration, float delay, bool preloadOnly) {
    jx("A013.plist", parent, at, duration, delay, 1, preloadOnly);
}

void EffectClass::Additioneffeft(const std::string& name, Node& parent, Point at, float duration, float delay,
                                 bool preloadOnly) {
    readAddition(name, parent, at, duration, delay, preloadOnly);
}

void EffectClass::jx2(Node& parent, Point at, float duration, float delay, bool preloadOnly) {
    readAddition("jx2.plist", parent, at, duration, delay, preloadOnly);
}

void EffectClass::zd5(const std::string& name, Node& parent, Point from, Point to, float time,
                      bool preloadOnly) {
    zd(name, parent, from, to, time, preloadOnly);
}

void EffectClass::zd1(Node& parent, Point from, Point to, float time, bool preloadOnly) {
    zd("zd1.plist", parent, from, to, time, preloadOnly);
}

void EffectClass::zd2(Node& parent, Point from, Point to, float time, bool preloadOnly) {
    zd("zd2.plist", parent, from, to, time, preloadOnly);
}

void EffectClass::zd3(Node& parent, Point from, Point to, float time, bool preloadOnly) {
    zd("zd3.plist", parent, from, to, time, preloadOnly);
}

void EffectClass::zd7(const std::string& name, Node& parent, Point from, Point to, float time, bool isHero,
                      bool preloadOnly) {
    const auto effect = addEffect(name, parent, {.at = from, .z = kEffectZ}, preloadOnly);
    if (!effect) return;
    // Replaces the duration of the definition: on a flight of more than 1 s the emission ends
    // before the target is reached.
    effect->setDuration(1);
    // This turns the node as a whole; the direction of emission is set apart from it, by `fly`.
    if (!isHero) effect->setRotation(180);
    fly(*effect, to, time, 1.5f);
}

}  // namespace vaskor
