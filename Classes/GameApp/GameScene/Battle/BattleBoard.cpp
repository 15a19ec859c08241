/*
 * Keeps one card for each battle position, the player's on even numbers and the enemy's on odd
 * ones, and lets the player rearrange his own. Cards are built from the battle array or the enemy
 * list and replaced one position at a time. A drag starts in pickUp, follows the finger through
 * dragTo and ends in drop, releaseDeadCard or cancelDrag; the moving mark on the card and the grip
 * are the state that links these calls. A swap changes the cards and the battle array together.
 */
#include "BattleBoard.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "GLUserData.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace act;

constexpr int kHeroZ = 1;
constexpr int kEnemyZ = 2;
constexpr int kHeldZ = 3;
constexpr int kSlotFrameZ = 3;
constexpr float kSlotFrameScale = 0.85f;
constexpr float kSwapSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr Point kSlotFramesAway{-2000, -2000};
constexpr int kSlotFrameBlinks = 99999;
/// The steps that take no time to speak of.
constexpr float kInstant = 0.01f;

/// How the log tells cards apart.
std::uint32_t logId(const CardSprite& card) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uintptr_t>(&card));
}

/// Moves a card to the home point of its position. A swap that gives it another position ends the glide, so
/// that the glide to its new place is the only one left: two at once would leave it on the old one.
void glideHome(CardSprite& card, float seconds) {
    // Remembered for comparison during the glide, so a card that changes places must have its new
    // index before this is called.
    const int position = card.getIndex();
    const Point to = card.GetHomePoint();
    card.run(tween(seconds, [&card, position, to](Node& node) {
        const Point from = node.position();
        return [&card, position, from, to](float done) {
            if (card.getIndex() == position) card.setPosition(from + (to - from) * done);
        };
    }));
}

Records<HeroForm>& battleArray() {
    return gameData.playerData.fightFormList;
}

}  // namespace

bool autoFight() {
    return GLUserData::load(SLOT_AUTO_FIGHT) == "true";
}

BattleBoard::BattleBoard(Node& layer, Ref<FightingFriend> ally) : layer_(layer), ally_(std::move(ally)) {}

Ref<CardSprite> BattleBoard::getUseSprite(int position) const {
    return position >= 0 && position < kBoardPositions ? cards_[position] : nullptr;
}

// Steps by two from the first position and so stays on one side: 0 gives 0, 2 and on to 10, 1
// gives 1, 3 and on to 11. The vector is a copy, so callers may clear positions while they walk
// through it.
BattleBoard::Cards BattleBoard::side(int firstPosition) const {
    Cards cards;
    for (int position = firstPosition; position < kBoardPositions; position += 2) {
        if (cards_[position]) cards.push_back(cards_[position]);
    }
    return cards;
}

// The position must be on the board. It is emptied before the card leaves its parent, and the
// local reference keeps the card until then.
void BattleBoard::clear(int position) {
    if (const auto card = std::exchange(cards_[position], nullptr)) card->removeFromParent();
}

void BattleBoard::SetForm() {
    for (const auto& form : battleArray()) {
        if (isHeroPosition(form->pos)) placeHero(*form);
    }
}

void BattleBoard::placeHero(const HeroForm& form) {
    clear(form.pos);
    cards_[form.pos] = layer_.add(buildHero(form), {.z = kHeroZ});
}

Ref<CardSprite> BattleBoard::buildHero(const HeroForm& form) const {
    const auto card = [&](const CardFace& face, int maxBlood) {
        return CardSprite::create(
            face, CardRole{.position = form.pos, .maxBlood = maxBlood, .isHero = true, .dead = form.isDead});
    };
    if (form.id == FORM_ID_EMPTY) {
        log("空, {}", form.pos);
        return CardSprite::create(form.pos);
    }
    if (form.id != FORM_ID_ALLY) {
        // A hero missing from the list still gets a card, with the picture for his id and a
        // maximum blood of 0.
        const auto hero = findById(gameData.heroList, form.id);
        auto member = hero ? card(CardFace::of(*hero), hero->hp)
                           : card({.picture = gameData.getCardFilename(form.id)}, 0);
        log("队员, {}, {}, {:08x}", form.hero_name, form.pos, logId(*member));
        return member;
    }
    if (!ally_) {
        log("助战: 无");
        return CardSprite::create(form.pos);
    }
    auto ally = card(CardFace::of(*ally_), ally_->hero_hp);
    log("助战: {}, {}, {:08x}", ally_->hero_name, form.pos, logId(*ally));
    return ally;
}

void BattleBoard::ShowEnemy(const std::vector<FightEnemy>& enemies) {
    for (const auto& card : enemyCards()) clear(card->getIndex());
    for (const FightEnemy& enemy : enemies) {
        clear(enemy.position);
        auto& card = cards_[enemy.position];
        // An enemy without blood leaves only a placeholder, which fills the position but is not
        // added to the layer.
        if (enemy.blood == 0) {
            card = CardSprite::create(enemy.position);
            continue;
        }
        const CardRole role{.position = enemy.position, .maxBlood = enemy.blood, .big = enemy.boss};
        card = layer_.add(CardSprite::create(enemy.face, role), {.z = kEnemyZ});
        card->SetbloodPercent(enemy.percent);
        card->FadeInCard();
    }
    for (const auto& card : heroCards()) card->FadeInBlood();
}

void BattleBoard::revive(int position) {
    for (const auto& form : battleArray()) {
        if (form->pos != position) continue;
        // Has to come before placeHero, which passes the mark on to the new card.
        form->isDead = false;
        placeHero(*form);
    }
}

void BattleBoard::addSlotFrames() {
    const float u = CardSprite::getDur1();
    for (int position = 0; position < kBoardPositions; position += 2) {
        slotFrames[position] =
            layer_.add(picture("战斗UI-卡片排阵框.png"),
                       {.at = kSlotFramesAway, .z = kSlotFrameZ, .scale = kSlotFrameScale});
        slotFrames[position]->run(blinking(3 * u, u));
    }
}

void BattleBoard::SetSqr(bool show) {
    const float u = CardSprite::getDur1();
    for (int position = 0; position < kBoardPositions; position += 2) {
        const auto& card = cards_[position];
        const auto& frame = slotFrames[position];
        if (!card || !frame) continue;
        if (!show) {
            frame->run(sequence({fadeOut(u / 3), hide(), moveTo(kInstant, kSlotFramesAway)}));
            continue;
        }
        if (card->isDead()) {
            card->ShowDead(true);
            if (!autoFight()) card->ShowDeadLabel(true);
        }
        // Ends the blinking of an earlier showing, which would otherwise run on beside the new
        // one.
        frame->stopActions();
        // The frame is hidden and transparent while it waits five units and jumps to the card's
        // home; only then does it blink.
        frame->run(sequence({hide(), fadeOut(kInstant), delay(5 * u), moveTo(kInstant, card->GetHomePoint()),
                             act::show(), repeat(sequence({fadeIn(3 * u), fadeOut(u)}), kSlotFrameBlinks)}));
    }
}

bool BattleBoard::pickUp(Point touch) {
    for (const auto& card : heroCards()) {
        if (!card->bounds().contains(touch)) continue;
        card->SetMoving(true);
        card->setZ(kHeldZ);
        // Truncated to whole units below: a home at (100, 200) touched at (90.5, 190) gives a grip
        // of (9, 10), and a finger at (50, 50) then puts the card at (59, 60).
        const Point grip = card->GetHomePoint() - touch;
        grip_ = {std::trunc(grip.x), std::trunc(grip.y)};
        return true;
    }
    return false;
}

void BattleBoard::dragTo(Point touch) {
    for (const auto& card : heroCards()) {
        if (card->getMoving()) card->setPosition(touch + grip_);
    }
}

// Clears only the moving mark. The card stays where it lies, so dragTo no longer moves it, but
// drop can still find it covering another place.
std::optional<int> BattleBoard::releaseDeadCard(Point touch) {
    for (const auto& card : heroCards()) {
        if (!card->getMoving() || !card->isDead() || !card->bounds().contains(touch)) continue;
        card->SetMoving(false);
        return card->getIndex();
    }
    return std::nullopt;
}

void BattleBoard::drop() {
    for (const auto& card : heroCards()) {
        if (const auto partner = partnerOf(*card)) return swap(card->getIndex(), partner->getIndex());
        if (card->getMoving()) sendHome(*card);
    }
}

// Compares with home points, not with where the other cards are at the moment. Placeholders count,
// so a card can be moved to an empty place.
Ref<CardSprite> BattleBoard::partnerOf(const CardSprite& card) const {
    for (const auto& other : heroCards()) {
        if (other.get() != &card && card.bounds().contains(other->GetHomePoint())) return other;
    }
    return nullptr;
}

void BattleBoard::cancelDrag() {
    for (const auto& card : heroCards()) {
        if (card->getMoving()) sendHome(*card);
    }
}

void BattleBoard::sendHome(CardSprite& card) {
    glideHome(card, kReturnSeconds);
    card.SetMoving(false);
    card.setZ(kHeroZ);
}

void BattleBoard::swap(int first, int second) {
    std::swap(cards_[first], cards_[second]);
    // SetIndex comes before glideHome, which reads the index and the home point from the card.
    for (const int position : {first, second}) {
        CardSprite& card = *cards_[position];
        card.SetIndex(position);
        card.SetMoving(false);
        glideHome(card, kSwapSeconds);
    }
    for (const auto& form : battleArray()) {
        // The sum less one position is the other: for 2 and 6, 8 - 2 = 6 and 8 - 6 = 2. Each form
        // is visited once, so none is changed back.
        if (form->pos == first || form->pos == second) form->pos = first + second - form->pos;
    }
}

}  // namespace vaskor
