/*
 * Builds the hero card as a tree of child parts and runs its blood bar, stars and buff icons.
 * Cards with a face get their parts from `addFace`; battle cards add a blood bar and take place
 * and scale from `role_`, while placeholders get no parts at all. Later operations therefore check
 * `hasFace()` before touching a part, and `onExit` turns that check false for good. Parts not to
 * be seen are parked offstage or made transparent, and the operations that show them bring them
 * back.
 */
#include "CardSprite.h"

#include <algorithm>
#include <cmath>

#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Widgets.h"

namespace vaskor {
namespace {

/// What a card measures when its frame is missing.
constexpr Size kCardSize{206, 240};

// Higher values are drawn on top: the blood bar over its frame, the name over the badge, and the
// stars and buff icons over the name.
constexpr int kPictureZ = 1;
constexpr int kBarFrameZ = 4;
constexpr int kBloodBarZ = 5;
constexpr int kBadgeZ = 10;
constexpr int kNameZ = 14;
constexpr int kStarZ = 15;
constexpr int kAdditionsZ = 15;
constexpr int kBuffZ = 3;

constexpr Point kNameAt{180, 39};
constexpr Point kFirstStarAt{168, 32};
// The row grows to the left, so the third star stands at x = 168 - 30 = 138.
constexpr Point kStarStep{-15, 0};

// Indexed by board position. Each even position shares its x with the odd one after it, on the
// other side of the board. Positions 0 to 5 form the inner rows at y 306 and 627, 6 to 11 the
// outer rows at 120 and 813.
constexpr Point kHomePoints[] = {{146, 306}, {146, 627}, {320, 306}, {320, 627}, {494, 306}, {494, 627},
                                 {146, 120}, {146, 813}, {320, 120}, {320, 813}, {494, 120}, {494, 813}};

struct BuffIcon {
    const char* picture;
    Point at;
};

// The index is the `kind` passed to `SetAddition`, so the order here is part of that contract.
constexpr BuffIcon kBuffIcons[] = {
    {"加攻击图标.png", {200, 200}},   {"加防御图标.png", {200, 170}}, {"加暴击率图标.png", {200, 140}},
    {"加回复率图标.png", {200, 110}}, {"加速度图标.png", {200, 80}},
};
constexpr int kBuffBlinks = 999;

/// A percentage comes from dividing the server's numbers, so it may be anything, even no number.
int wholePercent(float percent) {
    constexpr float kLimit = 1e9f;
    // NaN needs its own test, as comparisons with it are false and clamping cannot bound it. The
    // limit fits an int, which keeps the cast defined for huge values. Fractions are cut off: 62.9
    // becomes 62.
    return std::isnan(percent) ? 0 : static_cast<int>(std::clamp(percent, -kLimit, kLimit));
}

}  // namespace

Ref<CardSprite> CardSprite::create(const CardFace& face, Point at) {
    auto card = make<CardSprite>();
    card->addFace(face);
    card->formPoint_ = at;
    card->setPosition(at);
    return card;
}

Ref<CardSprite> CardSprite::create(const HeroData& hero, Point at) {
    return create(CardFace::of(hero), at);
}

Ref<CardSprite> CardSprite::create(const CardFace& face, const CardRole& role) {
    auto card = make<CardSprite>();
    // Comes first, because the home point, the scale and `ShowDead` all read the role.
    card->role_ = role;
    card->addFace(face);
    card->addBloodBar();
    card->setPosition(card->GetHomePoint());
    card->setScale(card->getHeroScale());
    if (role.dead) card->ShowDead(false);
    // Comes after `addBloodBar`, since it dereferences the bars as well as the face.
    if (!role.isHero) card->concealEnemy();
    return card;
}

Ref<CardSprite> CardSprite::create(int position) {
    auto card = create(Point());
    card->SetIndex(position);
    return card;
}

Ref<CardSprite> CardSprite::create(Point formPoint) {
    auto card = make<CardSprite>();
    card->setSize({1, 1});
    card->empty_ = true;
    card->formPoint_ = formPoint;
    return card;
}

Point CardSprite::homePointOf(int position) {
    if (position >= 0 && position < std::ssize(kHomePoints)) return kHomePoints[position];
    log("board position {} does not exist", position);
    return kOffstage;
}

float CardSprite::getDur1() {
    return gameData.battleTimeUnit;
}

void CardSprite::addFace(const CardFace& face) {
    GLRes::loadRes("res.card.rzp");
    setPicture(*this, fmt::format("卡片-{}.png", face.element));
    if (!frame()) setSize(kCardSize);

    picture_ = add(picture(face.picture), {.z = kPictureZ, .anchor = kLowerLeft});
    badge_ = add(GameKit::getCardLeftDown(face.rarity, face.type, face.breaks),
                 {.z = kBadgeZ, .anchor = kLowerLeft});
    name_ = add(shadowLabel(face.name, 20, kWhite, kLowerRight), kNameAt, kNameZ);
    // The row and the buff holder are blank sprites that serve as containers, so that their
    // contents can be moved or cleared in one go.
    starRow_ = add(make<Sprite>(), {.z = kStarZ});
    additions_ = add(make<Sprite>(), {.z = kAdditionsZ});

    const int stars = GameData::rarityStars(face.rarity);
    for (int i = 0; i < stars; ++i) {
        starRow_->add(picture("卡片星星.png"), kFirstStarAt + kStarStep * static_cast<float>(i), kStarZ);
    }
}

// Only battle cards come here. On display cards both bars stay null, and `runOn` passes over them.
void CardSprite::addBloodBar() {
    percent_ = 100;
    barFrame_ = add(picture("战斗血条底框.png"), kOffstage, kBarFrameZ);
    bloodBar_ = add(progressBar("战斗血条.png", 100), kOffstage, kBloodBarZ);
}

void CardSprite::concealEnemy() {
    for (const auto& part : {barFrame_, bloodBar_, picture_}) part->setOpacity(0);
    for (const auto& part : markings()) part->setOpacity(0);
    // The badge may be blinking, which would undo its transparency.
    badge_->setVisible(false);
    name_->setPosition(kOffstage);
    run(act::fadeOut(0.1f));
}

void CardSprite::onExit() {
    Sprite::onExit();
    removeAllChildren();
    // Nothing resets this flag, so a card put back into a scene stays without a face.
    gone_ = true;
    picture_ = badge_ = name_ = starRow_ = barFrame_ = bloodBar_ = additions_ = nullptr;
}

void CardSprite::runOn(const Parts& parts, const Action& action) {
    for (const auto& part : parts) {
        if (part) part->run(action);
    }
}

CardSprite::Parts CardSprite::markings() const {
    // Opacity is not inherited, so the children count too; the name passes it on by itself.
    Parts parts{name_, badge_, starRow_};
    for (const auto& holder : {badge_, starRow_}) {
        parts.insert(parts.end(), holder->children().begin(), holder->children().end());
    }
    return parts;
}

void CardSprite::HideStar() {
    if (!hasFace()) return;
    constexpr float kInstant = 0.0001f;
    starRow_->setPosition(kOffstage);
    // Leaves each star transparent and at a tenth of its size, which is the state from which
    // `ShowStar` pops it in.
    runOn(starRow_->children(), act::spawn({act::fadeOut(kInstant), act::scaleTo(kInstant, 0.1f)}));
}

void CardSprite::ShowStar() {
    if (!hasFace()) return;
    starRow_->setPosition({0, 0});
    const Action pop =
        act::sequence({act::spawn({act::fadeIn(0.2f), act::scaleTo(0.2f, 2)}), act::scaleTo(0.1f, 1)});
    // Stars start 0.2 s apart and each pop takes 0.3 s, so neighbours overlap: the third starts at
    // 0.9 s and settles at 1.2 s. These are plain seconds, independent of battle speed.
    float wait = 0.5f;
    for (const auto& star : starRow_->children()) {
        star->run(act::sequence({act::delay(wait), pop}));
        wait += 0.2f;
    }
}

void CardSprite::SetbloodPercent(float percent) {
    if (!hasFace()) return;
    // `getNowPercent` gives the new value at once, as a whole number, while the bar receives the
    // unrounded one and runs to it from 100.
    percent_ = wholePercent(percent);
    runOn({bloodBar_}, act::sequence({act::delay(0.001f), act::progressFromTo(0.001f, 100, percent)}));
}

void CardSprite::CutBlood(float fromPercent, float toPercent) {
    if (!hasFace()) return;
    const float u = getDur1();
    // Stored before the bar moves, so code that asks during the delay already sees the result of
    // the blow. The bar starts from the caller's `fromPercent`, not from the stored value.
    percent_ = wholePercent(toPercent);
    runOn({bloodBar_}, act::sequence({act::delay(u), act::progressFromTo(u / 2, fromPercent, toPercent)}));
}

void CardSprite::FadeInBlood() {
    if (!hasFace() || isDead()) return;
    // The bars may still be offstage, so they are placed before they fade in.
    runOn({barFrame_, bloodBar_}, act::sequence({act::place(kBloodAt), act::fadeIn(3 * getDur1())}));
}

void CardSprite::FadeOutBlood() {
    if (!hasFace() || isDead()) return;
    const float u = getDur1();
    log("fadeoutblood:{}", heroId_);
    runOn({barFrame_, bloodBar_},
          act::sequence({act::delay(1.5f * u), act::place(kBloodAt), act::fadeOut(u)}));
}

void CardSprite::SetAddition(int kind) {
    if (!hasFace() || kind < 0 || kind >= std::ssize(kBuffIcons)) return;
    const float u = getDur1();
    const BuffIcon& buff = kBuffIcons[kind];
    // Drops an earlier icon of the same kind, so that repeating a buff restarts its blinking and
    // does not stack two icons.
    additions_->removeChildByTag(kind);
    const auto icon = additions_->add(picture(buff.picture), {.at = buff.at, .z = kBuffZ, .tag = kind});
    icon->run(act::repeat(act::sequence({act::fadeIn(3 * u), act::fadeOut(u)}), kBuffBlinks));
}

void CardSprite::RemoveAllAddition() {
    // `Dead` calls this while the hero still counts as alive; afterwards it has no effect.
    if (hasFace() && !isDead()) additions_->removeAllChildren();
}

}  // namespace vaskor
