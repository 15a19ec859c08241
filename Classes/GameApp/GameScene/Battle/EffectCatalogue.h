// What the effect ids of a fight script stand for: each is a row of steps, which all start together, in their
// order, and whose delays make the timeline. `BattleEffects` plays and preloads them.
//
// Times are in battle time units. In a file name, "{:03}" stands for the id.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "Common.h"

namespace vaskor {

class CardSprite;

namespace effects {

enum class Spot {
    Actor,   ///< where the acting card is at the moment
    Home,    ///< the acting card's place on the board
    Target,  ///< where the target is at the moment
    Screen,  ///< the lower left corner
};

struct Place {
    Spot spot = Spot::Screen;
    Point offset{};
    /// In place of `offset` when an enemy acts.
    std::optional<Point> enemyOffset{};
};

struct Motion {
    void (CardSprite::*play)();
    bool ofTarget = false;
};

/// The actor runs to the target and back.
struct Run {};

/// Frames of the sheet "A<number>" at the actor's home.
struct ActorSheet {
    int number;
    int frames;
    float delay;
    float scale = 1;
    /// Unmirrored and twice as fast.
    bool backhand = false;
};

/// Frames of the sheet "B<id>", flying from the actor to the target.
struct FlyingSheet {
    int frames;
};

/// Frames of the sheet "C<id>" on the target.
struct TargetSheet {
    int frames;
    float delay;
};

/// Particles that stay in one place.
struct Glow {
    std::string_view file;
    Place at;
    float duration = 1;
    float delay = 0;
};

/// One of the glows that `EffectClass` knows by name.
struct StockGlow {
    void (*show)(Node& parent, Point at, float duration, float delay, bool preloadOnly);
    Place at;
    float duration = 1;
    float delay = 0;
};

/// One of the hits that `EffectClass` knows by name, on the target.
struct Burst {
    void (*show)(Node& parent, Point at, float delay, bool preloadOnly);
    float delay;
};

enum class Trail {
    Short,   ///< gone soon after it arrives
    Long,    ///< lingers
    Turned,  ///< lingers, and is upside down when an enemy acts
};

/// Particles that fly.
struct Flight {
    std::string_view file;
    Trail trail = Trail::Long;
    float time = 1;
    Place from{Spot::Actor};
    Place to{Spot::Target};
};

struct Sound {
    std::string_view file;
    float delay = 1;
};

/// Particles that are preloaded with the row, though it never shows them.
struct Spare {
    std::string_view file;
};

using Step = std::variant<Motion, Run, ActorSheet, FlyingSheet, TargetSheet, Glow, StockGlow, Burst, Flight,
                          Sound, Spare>;
using Steps = std::vector<Step>;

/// One id, or all from `first` to `last`.
struct IdRange {
    IdRange(int id) : first(id), last(id) {}
    explicit IdRange(int from, int to) : first(from), last(to) {}

    bool holds(int id) const { return first <= id && id <= last; }

    int first;
    int last;
};

struct Row {
    std::vector<IdRange> ids;
    Steps steps;
};

struct Table {
    /// The key of "attack_effect" that holds the id.
    std::string_view key;
    std::vector<Row> rows;
    Steps otherwise{};

    const Steps& stepsOf(int id) const;
};

/// The tables that one sort of effect goes through, in order.
using Tables = std::vector<Table>;

const Tables& attack();
const Tables& areaAttack();
const Tables& heal();
const Tables& buff();

}  // namespace effects
}  // namespace vaskor
