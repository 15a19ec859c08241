// Landscapes, battle grounds and the map, each in one of a few climates.

#include <cmath>

#include "Styles.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

// One row holds the palette for a whole picture. `horizon` is also the haze that distant mountains
// fade into, `road` also colours scattered rocks, and `tree` names the shape that the drawers
// plant.
struct Climate {
    std::string_view name;
    Color zenith, horizon, sun, mountain, ground, road, leaves;
    const char* tree;
};

constexpr Color hex(std::uint32_t rgb) {
    return Color::hex(rgb);
}

// Rows are picked by dice when a layer names no climate, so adding or moving one can change
// pictures that rely on that.
constexpr Climate kClimates[] = {
    {"day", hex(0x5fa5c4), hex(0xf6ebc6), hex(0xfff6d0), hex(0x2f6f66), hex(0x6d9a48), hex(0xc9ab72),
     hex(0x3c8448), "pine"},
    {"dusk", hex(0x4a2244), hex(0xf9b562), hex(0xffe9a8), hex(0x4a1f2c), hex(0x6b4a2c), hex(0xb98552),
     hex(0x4a4a2c), "pine"},
    {"night", hex(0x0f1533), hex(0x51639a), hex(0xf4f0d8), hex(0x151d3a), hex(0x2c3d52), hex(0x5c6580),
     hex(0x23485a), "pine"},
    {"forest", hex(0x3f8276), hex(0xdbe8b4), hex(0xf7f7cf), hex(0x1d4a38), hex(0x3f6c38), hex(0x93805a),
     hex(0x2a6e3e), "tree"},
    {"blossom", hex(0x82b6d0), hex(0xfde6d8), hex(0xfff8e6), hex(0x4c8578), hex(0x83ad58), hex(0xdcc08e),
     hex(0xf09ab0), "tree"},
    {"river", hex(0x4a7c9c), hex(0xdbe9e2), hex(0xf7faee), hex(0x2a556c), hex(0x44807e), hex(0x9aa896),
     hex(0x3a8a6a), "reeds"},
    {"desert", hex(0xc2683c), hex(0xfbe0a0), hex(0xfff2c4), hex(0x84432a), hex(0xc08c4c), hex(0xe2bc7c),
     hex(0xa06a3c), "rock"},
    {"snow", hex(0x5c86b8), hex(0xeef3f6), hex(0xffffff), hex(0x5f7fa8), hex(0xc6d8e6), hex(0x94aac2),
     hex(0x5d9094), "pine"},
    {"lava", hex(0x220a0e), hex(0xe2602a), hex(0xffc060), hex(0x260e10), hex(0x4a221a), hex(0x8c4a30),
     hex(0x6a2a20), "rock"},
    {"magic", hex(0x1c1038), hex(0xb070c0), hex(0xfce0ff), hex(0x261444), hex(0x3e2c5c), hex(0x7c669c),
     hex(0x9a6ad8), "crystal"},
};

/// The layer's `climate=`, else one that follows from the picture's name.
Climate climateOf(const Brush& brush) {
    const std::string name = brush.layer.word("climate");
    if (name.empty()) return brush.dice().pick(kClimates);
    const auto* const found = std::ranges::find(kClimates, name, &Climate::name);
    // The next line dereferences `found`, so it relies on fail not returning.
    if (found == std::end(kClimates)) fail("unknown climate '{}'", name);
    return *found;
}

// `foot` is where the plant touches the ground, 95% of the way down its square: with side 100 the
// shape reaches 95 above it and 5 below.
void place(const Brush& brush, const std::string& shape, Point foot, double side, Color color) {
    brush.studio.shapes.draw(brush.canvas, shape, {foot.x - side / 2, foot.y - side * 0.95, side, side},
                             {color});
}

void plant(const Brush& brush, const std::string& shape, Point foot, double side, Color color) {
    // Drawn before the plant, so that the stem stands on its shadow. drawVerge, which paints no
    // ground, calls place directly and gets no shadow.
    brush.canvas.fill(Path::ellipse(Box::around(foot, side * 0.7, side * 0.16)), kInk.alpha(0.2));
    place(brush, shape, foot, side, color);
}

/// Hills that fill the box up to its top. The skyline meets itself at the sides, so backdrops can scroll.
Path ridge(Box box, double depth, Dice& dice, int peaks) {
    constexpr int kSteps = 160;
    const double shifts[] = {dice.between(0, kTurn), dice.between(0, kTurn), dice.between(0, kTurn)};
    Path path;
    // Starts `depth` below the box, and so fills the ground beneath the hills as well.
    path.move({box.x, box.bottom() + depth});
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // `peaks` must be a whole number: |sin| then returns to its starting value at t = 1, and
        // the warp inside is zero at both ends. The power of 1.6 widens valleys and narrows
        // summits; 0.5 becomes 0.33.
        const double summit =
            std::pow(std::abs(std::sin(kPi * peaks * t + shifts[0] + 0.6 * std::sin(kTurn * t))), 1.6);
        // Runs from 0.38 to 0.98 in two full waves, so summits differ in height while the ends
        // still meet.
        const double swell = 0.68 + 0.3 * std::sin(2 * kTurn * t + shifts[1]);
        const double crag = 0.03 * std::sin(kTurn * (3 * peaks + 1) * t + shifts[2]);
        // Smaller is higher. With summit 1, swell 0.98 and crag -0.03 the line is at 0.016 of the
        // box, its highest; a valley lies no lower than 0.88.
        path.line(box.at(t, 0.85 - 0.82 * summit * swell + crag));
    }
    return path.line({box.right(), box.bottom() + depth}).close();
}

void drawSky(const Brush& brush, Box sky, const Climate& climate, Dice& dice) {
    brush.canvas.fill(Path::rounded(sky),
                      Paint::down(sky, {climate.zenith, climate.zenith.mixed(climate.horizon, 0.55),
                                        climate.horizon, climate.horizon}));
    // Judges how dark the zenith is by its green: dusk has 0x22, or 0.13, and gets stars, as do
    // night, lava and magic. The stars use up rolls, so the sun and clouds that follow land
    // elsewhere than they would without them.
    if (climate.zenith.g < 0.2) {
        for (int i = 0; i < 50; ++i) {
            const Point star{sky.x + dice.between(0, sky.w), sky.y + dice.between(0, sky.h * 0.4)};
            brush.canvas.fill(Path::circle(star, dice.between(0.5, 1.5)), kWhite.alpha(0.6));
        }
    }
    const double side = std::min(sky.w, sky.h * 1.2);
    const Point sun = sky.at(dice.between(0.3, 0.72), 0.3);
    brush.glow(Box::around(sun, side * 0.6, side * 0.6), climate.sun.alpha(0.8));
    brush.canvas.fill(Path::circle(sun, side * 0.085), climate.sun);
    for (const double x : {0.2, 0.78, 0.5}) {
        const Box cloud = Box::around(sky.at(x, dice.between(0.1, 0.42)), side * 0.36, side * 0.15);
        brush.canvas.grouped({.opacity = 0.4}, [&] {
            brush.studio.shapes.draw(brush.canvas, "mist", cloud, {climate.horizon.lighter(0.5)});
        });
    }
}

/// Sky and ranges of mountains, each paler than the one before it, down to the foot of the box.
void drawDistance(const Brush& brush, Box box, const Climate& climate, Dice& dice) {
    constexpr int kRanges = 4;
    drawSky(brush, box, climate, dice);
    const int peaks = std::max(2, static_cast<int>(box.w / box.h * 2.5));
    for (int i = 0; i < kRanges; ++i) {
        // Back to front: the tops go down from 0.3 to 0.75 of the box, and each range overlaps the
        // foot of the one behind.
        const Box range = box.part(0, 0.3 + 0.15 * i, 1, 0.42 - 0.055 * i);
        const Color color = climate.horizon.mixed(climate.mountain, 0.34 + 0.22 * i);
        // The depth carries each range down to the box's foot. The remainder gives neighbours
        // different numbers of peaks, +1, +2, +0, +1, and keeps them whole as ridge needs.
        const Path path = ridge(range, box.bottom() - range.bottom(), dice, peaks + (i + 1) % 3);
        brush.canvas.fill(path,
                          Paint::down(range.part(0, 0, 1, 1.25), {color, color.mixed(climate.horizon, 0.15),
                                                                  color.mixed(climate.horizon, 0.6)}));
    }
}

void scatterTufts(const Brush& brush, Box box, const Climate& climate, Dice& dice) {
    const int count = static_cast<int>(box.w * box.h / 5000);
    for (int i = 0; i < count; ++i) {
        const Point at{box.x + dice.between(10, box.w - 10), box.y + dice.between(8, box.h)};
        const Path tuft = Path()
                              .move({at.x - 5, at.y - 6})
                              .line(at)
                              .line({at.x, at.y - 9})
                              .move(at)
                              .line({at.x + 5, at.y - 6});
        brush.canvas.stroke(
            tuft, dice.chance(0.5) ? climate.ground.darker(0.25) : climate.ground.lighter(0.2), 1.5);
    }
}

void drawLandscape(const Brush& brush) {
    const Box box = brush.box;
    const Climate climate = climateOf(brush);
    Dice dice = brush.dice();
    const double horizon = 1 - brush.layer.number("ground", 0.22);
    const Box land = box.part(0, horizon, 1, 1 - horizon);
    brush.canvas.clipped(Path::rounded(box, brush.layer.number("radius", 0)), [&] {
        // The extra 0.02 runs under the land. The knolls' skyline can dip 0.016 of the land's
        // height below `land.y`, so without it a gap could open there.
        drawDistance(brush, box.part(0, 0, 1, horizon + 0.02), climate, dice);
        const Box knolls{box.x, land.y - land.h * 0.16, box.w, land.h * 0.2};
        brush.canvas.fill(ridge(knolls, land.h, dice, 2),
                          Paint::down(land, {climate.ground, climate.ground.darker(0.45)}));
        scatterTufts(brush, land, climate, dice);
        if (brush.layer.has("road")) {
            const Box road = land.part(0, 0.25, 1, 0.5);
            brush.canvas.fill(Path::rounded(road),
                              Paint::down(road, {climate.road.alpha(0), climate.road, climate.road,
                                                 climate.road.darker(0.15), climate.road.alpha(0)}));
        }
        const double side = std::min(110.0, box.h * 0.22);
        // The margin is 0.6 of a side. A plant at most 1.1 sides wide reaches 0.55 either way, so
        // none is cut off at the picture's edges.
        double x = box.x + side * 0.6;
        while (x < box.right() - side * 0.6) {
            const double height = side * dice.between(0.6, 1.1);
            plant(brush, climate.tree, {x, land.y + land.h * dice.between(0.04, 0.16)}, height,
                  climate.leaves);
            x += side * dice.between(0.4, 1.9);
        }
    });
}

/// Plants along the foot of a transparent picture, to pass in front of a scrolling landscape.
void drawVerge(const Brush& brush) {
    const Box box = brush.box;
    const Climate climate = climateOf(brush);
    Dice dice = brush.dice();
    const double side = std::min(80.0, box.h);
    double x = box.x + side / 2;
    while (x < box.right() - side / 2) {
        const bool rock = dice.chance(0.3);
        // The foot goes 4 below the picture, so that no gap shows under the plants.
        place(brush, rock ? "rock" : "reeds", {x, box.bottom() + 4}, side * dice.between(0.6, 1),
              (rock ? climate.road : climate.ground).darker(0.3));
        x += side * dice.between(0.7, 1.8);
    }
}

/// A road seen from above, running the height of the picture between trees and rocks.
void drawGround(const Brush& brush) {
    const Box box = brush.box;
    const Climate climate = climateOf(brush);
    Dice dice = brush.dice();
    const Color verge = climate.ground, road = climate.road;
    brush.canvas.fill(Path::rounded(box), verge);
    scatterTufts(brush, box, climate, dice);

    // `side` is -1 for the left edge and 1 for the right. In a picture 800 wide the right edge
    // runs around 664 and strays at most 28. Adding `side` inside the sine shifts the phase, so
    // the two edges do not mirror each other.
    const auto edge = [&](double y, double side) {
        return Point{
            box.at(0.5 + side * (0.33 + 0.025 * std::sin(y / 90 + side) + 0.01 * std::sin(y / 23)), 0).x, y};
    };
    Path way;
    double y = box.y - 20;
    // Down the left edge, then back up the right one, so the outline does not cross itself. It
    // overshoots by 20 at top and bottom, which keeps the ends of the 16 wide kerb out of the
    // picture.
    while (y < box.bottom() + 20) {
        way.line(edge(y, -1));
        y += 10;
    }
    y = box.bottom() + 20;
    while (y > box.y - 20) {
        way.line(edge(y, 1));
        y -= 10;
    }
    brush.canvas.stroke(way, road.mixed(verge, 0.55).darker(0.1), 16);
    brush.canvas.fill(way, road);

    y = box.y;
    while (y < box.bottom()) {
        const Point at{box.at(dice.between(0.25, 0.75), 0).x, y};
        const double width = dice.between(14, 70);
        const Path slab = Path::rounded(Box::around(at, width, width * 0.5), width * 0.2);
        brush.canvas.fill(slab.moved(0, 2), road.darker(0.16));
        brush.canvas.fill(slab, road.lighter(dice.between(0, 0.12)));
        y += 16;
    }
    y = box.y + 30;
    // Goes 90 past the bottom, because trees rooted below the picture still show their crowns.
    // Rows are 75 apart and feet stray at most 25, so a nearer row is drawn later and overlaps the
    // one behind.
    while (y < box.bottom() + 90) {
        for (const double x : {0.04, 0.96}) {
            const bool rock = dice.chance(0.2);
            const Point foot{box.at(x + dice.between(-0.05, 0.05), 0).x, y + dice.between(-25, 25)};
            plant(brush, rock ? "rock" : climate.tree, foot, dice.between(80, 135) * (rock ? 0.6 : 1),
                  rock ? road.darker(0.2) : climate.leaves);
        }
        y += 75;
    }
    brush.canvas.fill(Path::rounded(box), Paint::across(box, {kInk.alpha(0.4), kInk.alpha(0.1),
                                                              kInk.alpha(0.1), kInk.alpha(0.4)}));
}

/// The layer's `stops=x,y;x,y;...`, which are measured like `@`.
std::vector<Point> stopsOf(const Brush& brush) {
    std::vector<Point> stops;
    for (const std::string& stop : split(brush.layer.word("stops"), ';')) {
        const auto xy = split(stop, ',');
        if (xy.size() != 2) fail("stops= takes points such as 100,200;300,400");
        // Turns the height over: on a canvas 600 high, `100,200` becomes the point 100, 400.
        stops.push_back({toNumber(xy[0]), brush.canvas.height() - toNumber(xy[1])});
    }
    return stops;
}

/// Country under a range of mountains, with roads from its middle to a clearing at every stop.
void drawMap(const Brush& brush) {
    const Box box = brush.box, land = box.part(0, 0.22, 1, 0.78);
    const Climate climate = climateOf(brush);
    Dice dice = brush.dice();
    // Read before the first stroke, so a malformed stop fails before this layer has painted
    // anything.
    const auto stops = stopsOf(brush);
    drawDistance(brush, box.part(0, 0, 1, 0.26), climate, dice);
    brush.canvas.fill(
        ridge({box.x, land.y - 10, box.w, 30}, land.h, dice, 3),
        Paint::down(land, {climate.ground.lighter(0.35), climate.ground, climate.ground.darker(0.25)}));
    scatterTufts(brush, land.inset(0, 20), climate, dice);

    const Point lake = land.at(0.95, 0.8), crossing = land.at(0.52, 0.32);
    const Path water = Path::ellipse(Box::around(lake, 330, 130));
    brush.canvas.stroke(water, climate.road, 12);
    brush.canvas.fill(water, Paint::lit(water.bounds(), kBlue.mixed(kJade, 0.35)));
    brush.canvas.clipped(water, [&] { brush.waves(water.bounds(), kWhite.alpha(0.22), 16); });

    Path roads, clearings;
    for (const Point stop : stops) {
        // With the crossing at 500, 300 and a stop at 300, 500 the control points are 500, 430 and
        // 400, 520: the road leaves straight down and comes in from just below the stop.
        roads.move(crossing).curve({crossing.x, (crossing.y + stop.y) / 2 + 30},
                                   {(crossing.x + stop.x) / 2, stop.y + 20}, stop);
        clearings.add(Path::ellipse(Box::around(stop, 210, 80)));
    }
    // Both passes take all roads and clearings together; finishing one road at a time would draw
    // dark borders across the junctions. The roads are 30 wide, then 24, which leaves 3 of dark on
    // each side.
    for (const auto& [color, extra] :
         {std::pair{climate.road.darker(0.25), 6.0}, {climate.road.lighter(0.15), 0.0}}) {
        brush.canvas.stroke(roads, color, 24 + extra);
        brush.canvas.stroke(clearings, color, 1 + extra);
        brush.canvas.fill(clearings, color);
    }

    // Measures from the plant's foot, with circles rather than the true shapes: 190 covers the
    // lake's half width of 165, and 112 a clearing's 105. One circle near the halfway point stands
    // in for each road.
    const auto isFree = [&](Point at) {
        const auto within = [&](Point other, double reach) {
            return std::hypot(at.x - other.x, at.y - other.y) < reach;
        };
        return !within(lake, 190) && !within(crossing, 90) && std::ranges::none_of(stops, [&](Point stop) {
            return within(stop, 112) ||
                   within({(stop.x + crossing.x) / 2, (stop.y + crossing.y) / 2 + 20}, 85);
        });
    };
    double y = land.y + 20;
    while (y < land.bottom()) {
        // Position, kind and size are rolled before isFree is asked, so moving a stop adds or
        // removes plants near it and its road and leaves the rest of the wood as it was.
        const Point at{box.x + dice.between(0, box.w), y};
        const bool blossom = dice.chance(0.3);
        const double side = dice.between(40, 56) * (1 + (y - land.y) / land.h * 0.6);
        if (isFree(at))
            plant(brush, blossom ? "tree" : climate.tree, at, side,
                  blossom ? Color::named("pink") : climate.leaves);
        y += 4;
    }
}

/// A building of the map above its name plate.
void drawLandmark(const Brush& brush) {
    const Box box = brush.box;
    brush.icon(Box{box.x, box.y, box.w, box.h - 22}.square());
    // Takes up the lowest 48 of the box, while the icon's area stops 22 above the bottom. The two
    // overlap by 26, and the sign is drawn on top.
    const Box sign = Box::around({box.centre().x, box.bottom() - 24}, std::min(box.w, 124.0), 48);
    brush.plate(roundedBy(10), sign, brush.layer.color(kRed));
    brush.caption(sign.inset(10, 6).moved(0, -1), {.size = 28, .color = kGold, .gilded = true});
}

/// A framed landscape with an emblem on the left, the caption beside it and a `note=` below that.
void drawBanner(const Brush& brush) {
    const Box box = brush.box.inset(1, 2), face = box.inset(4);
    const Climate climate = climateOf(brush);
    Dice dice = brush.dice();
    brush.rim(roundedBy(12), box, kGold);
    const double side = std::min(face.h, face.w * 0.36);
    const Box emblem = Box::around({face.x + side * 0.65, face.centre().y}, side, side);
    brush.canvas.clipped(Path::rounded(face, 9), [&] {
        drawDistance(brush, face, climate, dice);
        brush.canvas.fill(Path::rounded(face),
                          Paint::across(face, {kInk.alpha(0.1), kInk.alpha(0.45), kInk.alpha(0.3)}));
        brush.rays(emblem.square(2), kGold.alpha(0.7), 12);
        brush.icon(emblem.square(0.92));
    });
    brush.corners(box, std::min(34.0, box.h / 4), kGold);

    const double left = brush.layer.has("icon") ? emblem.right() : face.x + 16;
    const Box words = Box::around({(left + face.right() - 16) / 2, face.centre().y}, face.right() - 16 - left,
                                  std::min(face.h, 150.0));
    const std::string note = brush.layer.word("note");
    // With `words` 100 high the caption moves up to 10..60 and the note takes 60..88; without a
    // note the caption has the whole box.
    brush.caption(note.empty() ? words : words.part(0, 0.1, 1, 0.5),
                  {.size = 46, .color = kGold, .gilded = true});
    brush.letter(note, words.part(0, 0.6, 1, 0.28), {.size = 22});
}

}  // namespace

// Option names here match those that the drawers look up: `stops` is read in stopsOf and `climate`
// in climateOf. Keep both sides in step.
Styles sceneryStyles() {
    return {
        {"landscape", drawLandscape, "climate ground road radius"},
        {"verge", drawVerge, "climate"},
        {"ground", drawGround, "climate"},
        {"map", drawMap, "climate stops"},
        {"landmark", drawLandmark, "icon tint"},
        {"banner", drawBanner, "climate icon tint note"},
    };
}

}  // namespace sandbox::packs
