// Frames of short animations. A frame's place in the range of its name says how far the effect has come.

#include <cmath>

#include "Styles.h"

namespace sandbox::packs {
namespace {

/// One frame of an effect. All frames of a line share their dice, so that sparks keep their course.
struct Moment {
    // The colour is at full strength until about 0.62 of the way, where 2.6 * (1 - time) falls
    // below 1; at 0.8 it has 0.52 left and at 1 nothing. The dice are seeded by a word of the
    // layer, or else by the style's name, and not by the time.
    explicit Moment(const Brush& brush)
        : box(brush.box.square()),
          centre(box.centre()),
          radius(box.w / 2),
          time(brush.phase()),
          color(brush.layer.color(kGold).alpha(std::min(1.0, 2.6 * (1 - time)))),
          core(color.lighter(0.85)),
          dice(brush.layer.word("seed", brush.layer.style)) {}

    // The order of these fields matters: members are initialised as declared, and centre, radius,
    // colour and core are each worked out from fields above them.
    Box box;
    Point centre;
    double radius;
    double time;
    /// Fades towards the end.
    Color color;
    Color core;
    Dice dice;
};

// The blur goes first, so that the sharp, bright core lies on its own glow.
void shine(const Brush& brush, const Moment& now, const Path& path) {
    brush.canvas.blur(path, now.color, now.radius * 0.09);
    brush.canvas.fill(path, now.core);
}

// Each spark takes three throws in a fixed order, so the same spark gets the same angle, reach and
// size in every frame and only the time moves it. That holds as long as a caller makes equally
// many throws before this in every frame.
void throwSparks(const Brush& brush, Moment& now, int count) {
    for (int i = 0; i < count; ++i) {
        const double angle = now.dice.between(0, kTurn);
        // The root makes sparks start fast and slow down: a quarter of the way through they have
        // covered half their distance.
        const double reach = now.radius * now.dice.between(0.5, 0.92) * std::sqrt(now.time);
        const double size = now.radius * now.dice.between(0.04, 0.09);
        brush.canvas.fill(Path::star(polar(now.centre, reach, angle), size, size / 3, 4), now.core);
    }
}

void drawSlash(const Brush& brush) {
    constexpr int kSteps = 20;
    Moment now(brush);
    const Point pivot = now.box.at(0.14, 0.86);
    // Ends of the blade as fractions of a quarter turn. It spans 0 to 0.35 at the start, 0.15 to 1
    // halfway and 0.65 to 1 at the end, so it first shoots ahead and is then eaten up from behind.
    const double head = std::min(1.0, 0.35 + now.time * 1.5), tail = std::max(0.0, now.time - 0.35);
    // The sine is 0 at both ends and 1 in the middle, which makes the blade pointed at its tips
    // and thickest between them.
    const auto along = [&](int step, double thickness) {
        const double t = static_cast<double>(step) / kSteps;
        return polar(pivot, now.radius * (1.42 - thickness * std::sin(t * kPi)),
                     (tail + (head - tail) * t) * kPi / 2);
    };
    Path blade;
    for (int step = 0; step <= kSteps; ++step) blade.line(along(step, 0));
    // Runs back along the inner edge, so that the outline closes without crossing itself. The
    // thickness factor falls from 0.33 to 0.03 with time.
    for (int step = kSteps; step >= 0; --step) blade.line(along(step, 0.3 * (1.1 - now.time)));
    shine(brush, now, blade.close());
    throwSparks(brush, now, 6);
}

void drawBurst(const Brush& brush) {
    Moment now(brush);
    const double reach = now.radius * (0.35 + 0.53 * std::sqrt(now.time));
    brush.glow(Box::around(now.centre, reach * 2.2, reach * 2.2), now.color);
    Path flash;
    constexpr int kTips = 9;
    for (int i = 0; i < kTips; ++i) {
        // Each tip is followed by a notch half a step further on. Tips reach at least 0.6 and
        // notches at most 0.396 of the reach, so the star stays jagged whatever the dice give.
        flash.line(polar(now.centre, reach * now.dice.between(0.6, 1), kTurn * i / kTips));
        flash.line(polar(now.centre, reach * 0.36 * (1.1 - now.time), kTurn * (i + 0.5) / kTips));
    }
    shine(brush, now, flash.close());
    throwSparks(brush, now, 12);
}

void drawShockwave(const Brush& brush) {
    Moment now(brush);
    // The second ring follows at 60% of the first one's radius. Both begin at radius 0, and their
    // lines thin from 0.084 to 0.014 of the full radius.
    for (const double lag : {1.0, 0.6}) {
        const Path ring = Path::circle(now.centre, now.radius * 0.85 * lag * std::sqrt(now.time));
        brush.canvas.blur(ring, now.color, now.radius * 0.14);
        brush.canvas.stroke(ring, now.core, now.radius * 0.07 * (1.2 - now.time));
    }
    throwSparks(brush, now, 10);
}

void drawBolt(const Brush& brush) {
    constexpr int kKinks = 8;
    Moment now(brush);
    // The kinks have dice of their own, so that they use up no throws of the dice that the sparks
    // share between frames.
    Dice flicker = brush.dice();
    Path bolt;
    for (int i = 0; i <= kKinks; ++i) {
        // Kinks go right and left in turn, but the last has no sway: the bolt strikes at the
        // middle, 0.74 of the way down, which is also the centre of the glow.
        const double sway = i == kKinks ? 0 : flicker.between(0.02, 0.13) * (i % 2 == 0 ? 1 : -1);
        bolt.line(now.box.at(0.5 + sway, 0.06 + 0.68 * i / kKinks));
    }
    brush.glow(now.box.part(0.15, 0.5, 0.7, 0.48), now.color);
    brush.canvas.blur(bolt, now.color, now.radius * 0.12);
    brush.canvas.stroke(bolt, now.core, now.radius * 0.05);
    throwSparks(brush, now, 8);
}

void drawFlames(const Brush& brush) {
    Moment now(brush);
    brush.glow(now.box, now.color.alpha(now.color.a * 0.7));
    for (int i = 0; i < 9; ++i) {
        // Thrown in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and two throws in one call could change places.
        const double x = now.dice.between(0.25, 0.75);
        const Point foot = now.box.at(x, 0.86 - now.time * now.dice.between(0.05, 0.3));
        // The sine lets a tongue grow and sink: 0.45 of its full height at the start, all of it a
        // little before halfway, and 0.31 at the end.
        const double height =
            now.radius * now.dice.between(0.6, 1.1) * std::sin(kPi * (0.15 + 0.75 * now.time));
        const Point tip{foot.x + height * 0.15 * std::sin(i + now.time * 9), foot.y - height};
        const Path tongue = Path()
                                .move(tip)
                                .quad({foot.x + height / 2, foot.y}, foot)
                                .quad({foot.x - height / 2, foot.y}, tip);
        brush.canvas.fill(tongue, Paint::down(tongue.bounds(), {now.color.darker(0.1), now.color, now.core}));
    }
}

void drawAura(const Brush& brush) {
    Moment now(brush);
    brush.glow(now.box.part(0.1, 0, 0.8, 1), now.color.alpha(now.color.a * 0.7));
    // The ring climbs from 0.7 to 0.1 of the height over the effect.
    const Path ring = Path::ellipse(now.box.part(0.12, 0.7 - 0.6 * now.time, 0.76, 0.2));
    brush.canvas.blur(ring, now.color, now.radius * 0.09);
    brush.canvas.stroke(ring, now.core, now.radius * 0.03);
    for (int i = 0; i < 12; ++i) {
        const double x = now.dice.between(0.18, 0.82);
        // Stars rise by 0.42 of the box in all. Starting between 0.5 and 0.92, they are still
        // inside it at the end.
        const Point at = now.box.at(x, now.dice.between(0.5, 0.92) - 0.42 * now.time);
        brush.canvas.fill(Path::star(at, now.radius * 0.09, now.radius * 0.025, 4), now.core);
    }
}

/// Flies upwards and does not fade.
void drawMissile(const Brush& brush) {
    const Box box = brush.box;
    const Color color = brush.layer.color(kGold);
    // Pulses twice over the effect, between 0.52 and 0.68 of the short side. The sine is the same
    // at phase 0 and 1, so a repeated flight does not jump.
    const double width = box.shortSide() * (0.6 + 0.08 * std::sin(brush.phase() * 2 * kTurn));
    const Point head{box.centre().x, box.y + box.shortSide() * 0.42};
    const Path trail =
        Path::polygon({{head.x - width * 0.3, head.y}, {head.x + width * 0.3, head.y}, box.at(0.5, 1)});
    brush.canvas.fill(trail,
                      Paint::down(trail.bounds(), {color.lighter(0.5), color.alpha(0.7), color.alpha(0)}));
    brush.glow(Box::around(head, width * 1.2, width * 1.2), color);
    // An icon takes the place of the bright head, but keeps the trail and the glow behind it.
    if (brush.layer.has("icon")) return brush.icon(box.square(0.9));
    brush.canvas.fill(Path::circle(head, width * 0.2), color.lighter(0.85));
}

}  // namespace

Styles effectStyles() {
    return {
        {"slash", drawSlash},
        {"burst", drawBurst},
        {"shockwave", drawShockwave},
        {"bolt", drawBolt},
        {"flames", drawFlames},
        {"aura", drawAura},
        {"missile", drawMissile, "icon tint"},
    };
}

}  // namespace sandbox::packs
