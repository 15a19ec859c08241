// The particle effects. Each is built from a definition in the effect pack, which is first extracted into the
// writable directory. An effect whose definition is missing is logged and not shown.
//
// Times are in seconds and points in the parent's coordinates. With `preloadOnly` an effect is extracted and
// its picture decoded, but nothing is shown.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class GLParticleSystemQuad;

class EffectClass {
public:
    EffectClass() = delete;

    /// Null when there is no such definition or `name` is not a plain file name.
    static Ref<GLParticleSystemQuad> loadPlist(const std::string& name);
    /// Deletes the extracted copies. Effects on the screen play on.
    static void unloadAllPlist();

    /// The direction in whole degrees, anticlockwise from the x axis, written to the log.
    static int getAngle(Point from, Point to);
    /// The same, unlogged.
    static int angleOf(Point from, Point to);

    // Effects that last as long as their parent.

    /// The sparkle behind a drawn card, at the centre of the screen.
    static void showCard(Node& parent);
    /// The glow of a main button.
    static void mainEffectClass(Node& parent, Point at);

    // Bursts at double size, gone 0.5 s after they begin. 1 to 3 are hits, 4 is the level-up.

    static void getattch(const std::string& name, Node& parent, Point at, float delay, float duration,
                         bool preloadOnly = false);
    static void getattch1(Node& parent, Point at, float delay, bool preloadOnly = false);
    static void getattch2(Node& parent, Point at, float delay, bool preloadOnly = false);
    static void getattch3(Node& parent, Point at, float delay, bool preloadOnly = false);
    static void getattch4(Node& parent, Point at, float delay, bool preloadOnly = false);

    // Glows that emit at once, start over after the delay and are gone 5 s later.

    static void jx(const std::string& name, Node& parent, Point at, float duration, float delay, float scale,
                   bool preloadOnly = false);
    static void jx1(Node& parent, Point at, float duration, float delay, bool preloadOnly = false);
    static void startAddition(Node& parent, Point at, float duration, float delay, bool preloadOnly = false);

    // Glows that begin after the delay and are gone three durations later.

    static void Additioneffeft(const std::string& name, Node& parent, Point at, float duration, float delay,
                               bool preloadOnly = false);
    static void jx2(Node& parent, Point at, float duration, float delay, bool preloadOnly = false);

    // Projectiles, which fly for `time` and emit along their way.

    static void zd5(const std::string& name, Node& parent, Point from, Point to, float time,
                    bool preloadOnly = false);
    static void zd1(Node& parent, Point from, Point to, float time, bool preloadOnly = false);
    static void zd2(Node& parent, Point from, Point to, float time, bool preloadOnly = false);
    static void zd3(Node& parent, Point from, Point to, float time, bool preloadOnly = false);
    /// A projectile with an up and a down: an enemy's is turned round.
    static void zd7(const std::string& name, Node& parent, Point from, Point to, float time, bool isHero,
                    bool preloadOnly = false);
};

}  // namespace vaskor
