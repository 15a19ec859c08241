// The timed motions of the hero card. `u` is the battle time unit and `s` the scale of the card at rest.
#include "CardSprite.h"

#include "GameData.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

using namespace act;

// Lower than the z of every part that `addFace` and `addBloodBar` create, so the grave stays
// beneath them.
constexpr int kGraveZ = -1;
// Above the picture at z 1, but below the bar frame at 4 and the badge at 10, which stay readable
// through the revive overlay.
constexpr int kReviveZ = 2;
constexpr Point kFadedInNameAt{180, 38};
constexpr Point kReviveLabelAt{35, 110};

/// Outside a battle there is no battle speed, so the recoil takes that of the slowest.
constexpr float kExplorationUnit = 0.3f;

// `turnSeconds` times only the rotation; the move that follows takes `kHopMoveSeconds`. `offset`
// counts from the formation point, not from the previous step.
struct HopStep {
    float turnSeconds;
    float degrees;
    Point offset;
};

// The last entry has to be upright with no offset, because nothing else puts the card straight
// after the hop. Turns take 0.195 s and moves 0.5 s in total, so a hop lasts about 0.7 s whatever
// the battle speed.
constexpr HopStep kHop[] = {
    {0.015f, -2, {-5, -5}}, {0.1f, -1, {3, 35}}, {0.05f, 5, {5, 15}},
    {0.015f, 2, {2, -5}},   {0.015f, 0, {0, 0}},
};
constexpr float kHopMoveSeconds = 0.1f;

Action pose(float seconds, Point at, float scale) {
    return spawn({moveTo(seconds, at), scaleTo(seconds, scale)});
}

Action pose(float seconds, Point at, float scale, float degrees) {
    return spawn({pose(seconds, at, scale), rotateTo(seconds, degrees)});
}

Action afterDelay(float seconds, Action action) {
    return sequence({delay(seconds), std::move(action)});
}

/// A shake around `home`, diagonal or level with even odds.
Action recoil(Point home, float u) {
    // Multiplies each vertical offset: 0 leaves a purely sideways shake of -20, 10, -6 and back, 1
    // makes it diagonal. The four moves add up to 7/6 of `u`, which is 0.35 s for a unit of 0.3.
    const float lift = randomFloat() > 0.5f ? 1 : 0;
    return sequence({moveTo(u / 3, home + Point{-20, 20 * lift}), moveTo(u / 3, home + Point{10, -10 * lift}),
                     moveTo(u / 4, home + Point{-6, 5 * lift}), moveTo(u / 4, home)});
}

/// Brings a part from offstage to its place once the dead card has had time to come back.
Action appearLate(Point at, float u) {
    return sequence({hide(), place(at), delay(3 * u), show()});
}

}  // namespace

// Tests `gone_` and not `hasFace()`, so a placeholder without a face can still be moved. Steps
// with only a `play` call in them need no check of their own.
void CardSprite::play(std::vector<Action> steps) {
    if (!gone_) run(sequence(std::move(steps)));
}

void CardSprite::HeroWalk() {
    if (isDead()) return;
    const float u = getDur1();
    const float s = getHeroScale();
    const Point home = GetHomePoint();
    // Neighbours walk out of step.
    const float lag = getIndex() / 2 % 2 == 1 ? 0.2f : 0;
    // With integer division, positions 2, 3, 6, 7, 10 and 11 start late: 6 / 2 is 3, which is odd,
    // while 4 / 2 is 2. The lag is in plain seconds and does not shrink with `u`. The three poses
    // together last exactly one unit.
    play({delay(lag), pose(0.5f * u, home + Point{0, 10}, s + 0.05f, -1),
          pose(0.3f * u, home + Point{0, -5}, s, 2), pose(0.2f * u, home, s, 0)});
}

void CardSprite::MoveDone() {
    if (gone_) return;
    // Without this, a motion still running would go on pulling the card about while it glides
    // home.
    stopActions();
    log("{}", getIndex());
    play({pose(getDur1(), GetHomePoint(), getHeroScale(), 0)});
}

void CardSprite::NormalAtt() {
    const float u = getDur1();
    const Point home = GetHomePoint();
    // The relative turns of 10 and -15 leave the card at -5 degrees, so the closing `rotateTo`
    // brings it upright. The whole blow takes two units.
    play({moveTo(u / 2, home + Point{0, -10}), rotateBy(u / 2, 10),
          spawn({moveTo(u / 3, home + Point{0, 20}), rotateBy(u / 3, -15)}), moveTo(u / 3, home),
          rotateTo(u / 3, 0)});
}

void CardSprite::SkillAtt() {
    const float u = getDur1();
    const float s = getHeroScale();
    const Point home = GetHomePoint();
    play({pose(u / 2, home + Point{0, 8}, s - 0.02f), pose(u / 3, home + Point{0, -15}, s + 0.02f),
          pose(u / 4, home, s)});
}

void CardSprite::SkillRunAtt(Point target) {
    if (!hasFace()) return;
    const float u = getDur1();
    play({moveTo(0.8f * u, target), moveTo(0.1f * u, GetHomePoint())});
}

void CardSprite::SkillHideAtt() {
    if (!hasFace()) return;
    const float u = getDur1();
    const Point home = GetHomePoint();
    FadeOutCard();
    // The card comes back at the speed at which it vanished.
    after(u, [this, u] { fadeInCard(u); });
    play({moveTo(u / 3, home + Point{0, 55}), delay(u), moveTo(u / 3, home)});
}

void CardSprite::NormalRec() {
    const float u = getDur1();
    const float s = getHeroScale();
    const Point home = GetHomePoint();
    play({moveTo(u / 2, home + Point{0, -10}), scaleTo(u / 2, 1.1f * s), delay(u), pose(u / 3, home, s)});
}

void CardSprite::CardgetAtt() {
    const float u = getDur1();
    play({delay(1.2f * u), recoil(GetHomePoint(), u)});
}

void CardSprite::AttMiss(int damage) {
    if (damage > 0) return;
    const float u = getDur1();
    const float s = getHeroScale();
    const Point home = GetHomePoint();
    // Zero or negative damage counts as a miss. The card shrinks to 0.7 of its resting scale while
    // it is aside, then returns to both place and scale.
    play({delay(u / 2), pose(u / 3, home + Point{35, 0}, 0.7f * s), pose(u / 3, home, s)});
}

void CardSprite::Jump() {
    std::vector<Action> steps;
    for (const HopStep& step : kHop) {
        steps.push_back(rotateTo(step.turnSeconds, step.degrees));
        steps.push_back(moveTo(kHopMoveSeconds, formPoint_ + step.offset));
    }
    play(std::move(steps));
}

void CardSprite::SearchgetAtt() {
    play({recoil(formPoint_, kExplorationUnit)});
}

// A blink still running on the badge's children would work against a fade-out. Callers check
// `hasFace()` first, because `badge_` is null without a face.
void CardSprite::stopBadgeBlinking() {
    for (const auto& mark : badge_->children()) mark->stopActions();
}

void CardSprite::FadeOutCard() {
    if (!hasFace()) return;
    const Action fade = fadeOut(getDur1() / 2);
    stopBadgeBlinking();
    runOn({barFrame_, bloodBar_, picture_, ref()}, fade);
    runOn(markings(), fade);
}

void CardSprite::FadeInCard() {
    fadeInCard(getDur1());
}

void CardSprite::fadeInCard(float u) {
    if (!hasFace()) return;
    const Action fade = act::fadeIn(3 * u);
    // Undoes `concealEnemy`, which hid the badge and moved the name offstage. The bars need
    // placing too, as they wait offstage from their creation.
    badge_->setVisible(true);
    name_->setPosition(kFadedInNameAt);
    runOn({barFrame_, bloodBar_}, sequence({act::place(kBloodAt), fade}));
    runOn({picture_, ref()}, fade);
    runOn(markings(), fade);
}

void CardSprite::Dead() {
    if (!hasFace()) return;
    const float u = getDur1();
    // Everything stays visible for two units and is gone after three; the grave starts to appear
    // at about two, while the card is fading.
    const Action fade = afterDelay(2 * u, fadeOut(u));
    stopBadgeBlinking();
    runOn({barFrame_, bloodBar_, picture_, ref()}, fade);
    runOn(markings(), fade);
    if (getisHero()) addGrave();

    additions_->setPosition(kOffstage);
    // Has to come before `role_.dead` is set, because `RemoveAllAddition` does nothing for a dead
    // card.
    RemoveAllAddition();
    role_.dead = true;
    for (const auto& form : gameData.playerData.fightFormList) {
        if (form->pos == getIndex()) form->isDead = true;
    }
}

void CardSprite::addGrave() {
    constexpr float kInstant = 0.001f;
    const float u = getDur1();
    // The grave is a child of the card, so the home point is converted from the parent's
    // coordinates to the card's own. The card may be away from home or scaled at this moment, and
    // the conversion allows for both.
    const Point middle = toParentTransform().inverse().apply(GetHomePoint());
    // It is made transparent and shrunk to a tenth while still offstage, so it never flashes up at
    // full size. Then it grows past its size to 1.2 and settles at 1.
    add(picture("坟墓UI.png"), kOffstage, kGraveZ)
        ->run(sequence({fadeOut(kInstant), scaleTo(kInstant, 0.1f), moveTo(kInstant, middle), delay(2 * u),
                        spawn({fadeIn(0.7f * u), scaleTo(0.7f * u, 1.2f)}), scaleTo(u / 3, 1)}));
}

// Neither reads nor changes `role_.dead`: the hero looks present again but still counts as dead.
void CardSprite::ShowDead(bool hidden) {
    if (!hasFace() || !getisHero()) return;
    const float u = getDur1();
    const Placement cover{.at = hidden ? kOffstage : Point(), .z = kReviveZ, .anchor = kLowerLeft};
    const auto overlay = add(picture("死亡叠加.png"), cover);
    const auto mark = add(picture("复活UI.png"), cover);
    // One blink lasts six units: three to appear, two at rest, one to vanish.
    mark->run(forever(sequence({fadeIn(3 * u), delay(2 * u), fadeOut(u)})));
    if (hidden) runOn({overlay, mark}, appearLate(Point(), u));

    runOn(markings(), afterDelay(2 * u, fadeIn(u)));
    // The picture starts to return at three units, the moment at which `Dead` has finished fading
    // it and `appearLate` shows the overlay. The markings start one unit earlier.
    runOn({picture_, ref()}, afterDelay(3 * u, fadeIn(u)));
}

void CardSprite::ShowDeadLabel(bool delayed) {
    if (!hasFace() || !getisHero()) return;
    const auto hint =
        add(shadowLabel("点击復活", 35, kWhite, kLowerLeft), delayed ? kOffstage : kReviveLabelAt, kReviveZ);
    if (delayed) hint->run(appearLate(kReviveLabelAt, getDur1()));
}

}  // namespace vaskor
