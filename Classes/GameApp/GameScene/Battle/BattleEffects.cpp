/*
 * Turns the effect ids of a fight action into sprites, glows, flights, card motions and sounds on
 * the battle layer. A public method hands its set of tables to perform, which looks up the steps
 * for each id and lets a Performer carry them out one by one. The same path serves preloading:
 * with null cards the steps only fetch their resources, so both passes read the same tables.
 * Timing is given in units and converted to seconds on the way to the actions. Sheet sprites wait
 * offstage, play once and remove themselves.
 */
#include "BattleEffects.h"

#include <fmt/core.h>

#include "CardSprite.h"
#include "EffectCatalogue.h"
#include "EffectClass.h"
#include "FightScript.h"
#include "GLRes.h"
#include "GLSound.h"
#include "Pictures.h"

namespace vaskor {
namespace {

using namespace effects;

constexpr char kEffectPack[] = "res.effect.rzp";
constexpr Point kOffstage{-1000, -1000};
constexpr int kEffectZ = 4;
constexpr float kJumpSeconds = 0.001f;
constexpr float kSlowFrame = 1.0f / 5;
constexpr float kFastFrame = 1.0f / 10;
constexpr float kLaunchDelay = 1.0f / 3;
constexpr float kTargetSheetScale = 1.5f;

using Frames = std::vector<Ref<const Frame>>;

// Scales by the unit that CardSprite sets, so the steps keep their timing relative to each other
// when that unit changes.
float seconds(float units) {
    return units * CardSprite::getDur1();
}

// Names a sheet by a family letter and a number padded to three digits: A and 7 give A007.plist,
// with frames such as effectA_007_000.png. The sheet has to be loaded before frames can look its
// pictures up.
struct SheetId {
    char family;
    int number;

    void load() const {
        const std::string stem = fmt::format("{}{:03}", family, number);
        GLRes::loadRes(kEffectPack);
        GLRes::loadPlist(stem + ".plist", stem + ".png");
    }

    /// Less the missing ones.
    Frames frames(int count) const {
        Frames found;
        for (int index = 0; index < count; ++index) {
            auto frame = GLRes::getFrame(fmt::format("effect{}_{:03}_{:03}.png", family, number, index));
            if (frame) found.push_back(std::move(frame));
        }
        return found;
    }
};

struct Showing {
    Point at;
    float delay;
    float frameTime;
    float scale = 1;
    /// Reached in one time unit.
    std::optional<Point> destination{};
    /// How long the jump from offstage takes, in seconds.
    float jump = kJumpSeconds;
};

/// Adds a sprite that waits offstage, appears, plays its frames once and leaves.
Sprite& showFrames(Node& layer, const Frames& frames, const Showing& showing) {
    const auto sprite = layer.add(make<Sprite>(frames.empty() ? nullptr : frames.front()),
                                  {.at = kOffstage, .z = kEffectZ, .scale = showing.scale});
    Action play = act::animate(frames, seconds(showing.frameTime));
    if (showing.destination) play = act::spawn({play, act::moveTo(seconds(1), *showing.destination)});
    sprite->run(act::sequence({act::delay(seconds(showing.delay)), act::hide(),
                               act::moveTo(showing.jump, showing.at), act::show(), play, act::remove()}));
    // The sprite removes itself at the end of its sequence, so the reference is meant for settings
    // made straight after the call.
    return *sprite;
}

/// Carries out the steps of one id. Without cards it only loads what they need. `enemySide` chooses the
/// enemy's points of the screen.
class Performer {
public:
    // Either both cards are given or neither: the steps test only the actor for null and then use
    // the target as well.
    Performer(Node& layer, int id, CardSprite* actor, CardSprite* target, bool enemySide)
        : layer_(layer), id_(id), actor_(actor), target_(target), enemySide_(enemySide) {}

    void operator()(const Motion& step) const {
        if (!loading()) std::invoke(step.play, step.ofTarget ? target_ : actor_);
    }

    void operator()(Run) const {
        if (!loading()) actor_->SkillRunAtt(target_->position());
    }

    void operator()(const ActorSheet& step) const { NormalActtEffect(step); }
    void operator()(const FlyingSheet& step) const { ZDEffeft(step); }
    void operator()(const TargetSheet& step) const { GetEffeft(step); }

    void operator()(const Glow& step) const {
        EffectClass::Additioneffeft(nameOf(step.file), layer_, pointOf(step.at), seconds(step.duration),
                                    seconds(step.delay), loading());
    }

    void operator()(const StockGlow& step) const {
        step.show(layer_, pointOf(step.at), seconds(step.duration), seconds(step.delay), loading());
    }

    void operator()(const Burst& step) const {
        step.show(layer_, pointOf({Spot::Target}), seconds(step.delay), loading());
    }

    void operator()(const Flight& step) const {
        const Point from = pointOf(step.from);
        const Point to = pointOf(step.to);
        if (step.trail == Trail::Short) {
            EffectClass::zd5(nameOf(step.file), layer_, from, to, seconds(step.time), loading());
        } else {
            // False only for a turned trail flown by an enemy; the same trail from a hero stays
            // upright.
            const bool upright = step.trail != Trail::Turned || !byEnemy();
            EffectClass::zd7(nameOf(step.file), layer_, from, to, seconds(step.time), upright, loading());
        }
    }

    void operator()(const Sound& step) const {
        if (!loading()) BattleEffects(layer_).playSoundAfter(step.delay, std::string(step.file));
    }

    // The reverse of the motions and sounds: it acts only in the loading pass and shows nothing
    // during play.
    void operator()(const Spare& step) const {
        if (loading()) EffectClass::loadPlist(nameOf(step.file));
    }

private:
    // A null actor is what marks the loading pass.
    bool loading() const { return actor_ == nullptr; }
    // Goes by the actor and not by enemySide_, which the caller of perform can set differently.
    bool byEnemy() const { return actor_ && !actor_->getisHero(); }
    // The file name is itself a format pattern: x{} with id 7 becomes x7, and a name without
    // braces stays as it is.
    std::string nameOf(std::string_view file) const { return fmt::format(fmt::runtime(file), id_); }

    Point pointOf(const Place& place) const {
        // Has to come first, since there are no cards to ask for a position while loading.
        if (loading()) return {};
        const Point offset = enemySide_ ? place.enemyOffset.value_or(place.offset) : place.offset;
        switch (place.spot) {
            case Spot::Actor: return actor_->position() + offset;
            case Spot::Home: return actor_->GetHomePoint() + offset;
            case Spot::Target: return target_->position() + offset;
            case Spot::Screen: break;
        }
        return offset;
    }

    // Placed at the home point, so the sheet does not shift with an actor that has left its place.
    // A backhand plays with the shorter frame time and without the horizontal flip.
    void NormalActtEffect(const ActorSheet& step) const {
        Sprite* sprite = showSheet({'A', step.number}, step.frames,
                                   {.at = pointOf({Spot::Home}),
                                    .delay = step.delay,
                                    .frameTime = step.backhand ? kFastFrame : kSlowFrame,
                                    .scale = step.scale});
        if (!sprite) return;
        sprite->setFlipX(!step.backhand);
        sprite->setFlipY(byEnemy());
        // Replaces the scale set by showFrames: a step scale of 1.5 becomes 3 on a big card.
        if (actor_->isBig()) sprite->setScale(2 * step.scale);
    }

    // Both ends are read once, so the sheet does not follow a target that moves later. An angle of
    // 90 leaves the sprite unturned, and an angle of 0 turns it by 90 degrees.
    void ZDEffeft(const FlyingSheet& step) const {
        const Point from = pointOf({Spot::Actor});
        const Point to = pointOf({Spot::Target});
        Sprite* sprite =
            showSheet({'B', id_}, step.frames,
                      {.at = from, .delay = kLaunchDelay, .frameTime = kFastFrame, .destination = to});
        // The frames point up the screen.
        if (sprite) sprite->setRotation(static_cast<float>(90 - EffectClass::angleOf(from, to)));
    }

    void GetEffeft(const TargetSheet& step) const {
        showSheet({'C', id_}, step.frames,
                  {pointOf({Spot::Target}), step.delay, kSlowFrame, kTargetSheetScale});
    }

    /// Null when only loading.
    Sprite* showSheet(SheetId sheet, int frames, const Showing& showing) const {
        // Done in both passes, so that a sheet nobody preloaded is still there when its frames are
        // looked up.
        sheet.load();
        return loading() ? nullptr : &showFrames(layer_, sheet.frames(frames), showing);
    }

    Node& layer_;
    int id_;
    CardSprite* actor_;
    CardSprite* target_;
    bool enemySide_;
};

/// `enemySide` defaults to the actor's side.
void perform(const Tables& tables, Node& layer, JsonView effect, CardSprite* actor, CardSprite* target,
             std::optional<bool> enemySide = std::nullopt) {
    const bool enemy = enemySide.value_or(actor && !actor->getisHero());
    for (const Table& table : tables) {
        // The id comes from the table's own key, so one effect can set off steps from several
        // tables, in table order. The same id also fills in file names and picks the flying and
        // target sheets.
        const int id = effect[table.key].integer();
        for (const Step& step : table.stepsOf(id))
            std::visit(Performer(layer, id, actor, target, enemy), step);
    }
}

}  // namespace

void BattleEffects::AttEffect(CardSprite& attacker, CardSprite& target, JsonView effect) const {
    perform(attack(), layer_, effect, &attacker, &target);
}

// The attacker is passed as the target too, so steps placed at the target fall on him.
void BattleEffects::AllAttEffect(CardSprite& attacker, JsonView effect) const {
    perform(areaAttack(), layer_, effect, &attacker, &attacker);
}

void BattleEffects::RecEffect(CardSprite& caster, CardSprite& target, JsonView effect) const {
    perform(heal(), layer_, effect, &caster, &target);
}

// Side 1 picks the enemy's offsets whichever side the caster is on, while sprite flips still go by
// the caster.
void BattleEffects::AuxEffect(CardSprite& caster, int side, JsonView effect) const {
    log("加成");
    perform(buff(), layer_, effect, &caster, &caster, side == 1);
}

void BattleEffects::PreLoadEffectres(JsonView fightAni) const {
    for (const JsonView entry : fightAni) {
        if (entry["type"].integer() == FIGHT_ACTION_ATTACK) preloadAction(entry);
    }
}

void BattleEffects::preloadAction(JsonView action) const {
    const JsonView effect = action["attack_effect"];
    const int kind = action["attack_stype"].integer();
    if (kind == ATTACK_STYPE_BUFF) return LoadAuxEffect(effect);

    // Once for each target, as the replay plays them; a definition already extracted is not read again.
    const JsonView targets = action["attack_target"];
    for (int index = 0; index < targets.size(); ++index) {
        if (targets[index].isNull()) continue;
        if (kind == ATTACK_STYPE_DAMAGE) {
            // An attack on all needs the area steps as well as those for each target, so both are
            // loaded.
            if (index == 0 && action["attack_all"].flag()) LoadAllAttEffect(effect);
            LoadAttEffect(effect);
        } else if (kind == ATTACK_STYPE_HEAL) {
            LoadRecEffect(effect);
        }
    }
}

// Null cards turn this into a loading pass over the tables that AttEffect plays from.
void BattleEffects::LoadAttEffect(JsonView effect) const {
    perform(attack(), layer_, effect, nullptr, nullptr);
}

void BattleEffects::LoadAllAttEffect(JsonView effect) const {
    perform(areaAttack(), layer_, effect, nullptr, nullptr);
}

void BattleEffects::LoadRecEffect(JsonView effect) const {
    perform(heal(), layer_, effect, nullptr, nullptr);
}

void BattleEffects::LoadAuxEffect(JsonView effect) const {
    perform(buff(), layer_, effect, nullptr, nullptr);
}

void BattleEffects::PlaySound(const std::string& file) {
    log("{}", file);
    GLSound::shareGLSound().playSound(file);
}

void BattleEffects::playSoundAfter(float units, std::string file) const {
    // The callback owns the name and captures no object, so the BattleEffects that scheduled it
    // may be a temporary, as it is in the sound step.
    layer_.after(seconds(units), [name = std::move(file)] { PlaySound(name); });
}

// Calls no load itself, so the C024 sheet has to be loaded beforehand; frames that are not found
// are left out.
void BattleEffects::GetEffeft24(Point at) const {
    showFrames(layer_, SheetId{'C', 24}.frames(5), {.at = at, .delay = 1, .frameTime = 1.0f / 3, .scale = 2})
        .setFlipX(true);
}

void BattleEffects::GetNormalAtt(Point at, bool mirror) const {
    showFrames(layer_, numberedFrames("被攻击效果", 1, 3),
               {.at = at, .delay = 1.1f, .frameTime = 1.0f / 7, .scale = 2.5f, .jump = 0.01f})
        .setFlipX(mirror);
}

// Shows and changes nothing: it only writes three ids of the effect to the log.
void BattleEffects::SetEffect(JsonView effect) {
    log("发动者效果{}", effect["myself"].integer());
    log("发动者效果{}", effect["bullet"].integer());
    log("被攻击效果{}", effect["adv"].integer());
}

}  // namespace vaskor
