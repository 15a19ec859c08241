/*
 * Deals one card for each entry of the battle array onto the six board places and lets the player
 * drag a card onto another to swap the two. A touch runs from began through moved to ended or
 * cancelled, and dragged_ holds the piece in hand between these steps. The pieces share their
 * HeroForm records with the battle array, so a swap changes the array at once and the cards merely
 * glide after it.
 */
#include "FormationCards.h"

#include "CardSprite.h"
#include "GameData.h"
#include "Pictures.h"
#include "TouchPriorities.h"

namespace vaskor {
namespace {

// Entry k is board position 2k.
constexpr Point orgins[] = {{128, 550}, {320, 550}, {512, 550}, {128, 340}, {320, 340}, {512, 340}};

constexpr float kSlotScale = 0.95f;
constexpr float kCardScale = 0.9f;
constexpr int kDroppedZ = 1;
constexpr int kCardZ = 10;
constexpr int kDraggedZ = 99;
constexpr float kSwapSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;

// An entry without a positive id, or with one that the hero list lacks, gets an empty card. It
// cannot be picked up but still marks its place as a target for a drop.
Ref<CardSprite> cardOf(const HeroForm& entry, const FightingFriend* ally, Point at) {
    if (entry.id == FORM_ID_ALLY && ally) return CardSprite::create(CardFace::of(*ally), at);
    const auto hero = entry.id > 0 ? findById(gameData.heroList, entry.id) : nullptr;
    return hero ? CardSprite::create(*hero, at) : CardSprite::create(at);
}

void glideHome(CardSprite& card, float seconds) {
    card.stopActions();
    card.run(act::moveTo(seconds, card.GetFormpoint()));
}

}  // namespace

Ref<FormationCards> FormationCards::create(const FightingFriend* ally) {
    auto cards = make<FormationCards>();
    for (const Point at : orgins) cards->add(picture("卡片-底框.png"), {.at = at, .scale = kSlotScale});
    for (const auto& entry : gameData.playerData.fightFormList) cards->addPiece(entry, ally);
    cards->listenForTouches(TOUCH_PRIORITY_MENU, Swallow::Yes);
    return cards;
}

// Position 4 gives entry 2, at (512, 550); an odd position such as 3 gives (0, 0).
Point FormationCards::GetPos(int position) {
    const bool playersSide = position >= 0 && position < kBoardPositions && position % 2 == 0;
    return playersSide ? orgins[position / 2] : Point{};
}

void FormationCards::addPiece(const Ref<HeroForm>& entry, const FightingFriend* ally) {
    const Point home = GetPos(entry->pos);
    const auto card =
        add(cardOf(*entry, ally, home), {.at = home, .z = kCardZ, .scale = kCardScale, .tag = entry->pos});
    pieces_.push_back({card, entry});
}

bool FormationCards::handleTouchBegan(const Touch& touch) {
    // A second touch is refused while a card is in hand, or it would overwrite dragged_.
    if (locked_ || dragged_) return false;
    for (const Piece& piece : pieces_) {
        CardSprite& card = *piece.card;
        if (card.isEmpty() || !card.bounds().contains(touch.location)) continue;
        // A card that is still gliding lands first, or letting go would swap it with a place on its way.
        card.stopActions();
        card.setPosition(card.GetFormpoint());
        card.SetMoving(true);
        card.setZ(kDraggedZ);
        // Keeps the grip where the finger landed: a card at (320, 550) touched at (300, 530) gives
        // (20, 20), so a finger at (400, 400) puts the card at (420, 420).
        dragOffset = card.GetFormpoint() - touch.location;
        dragged_ = piece;
        return true;
    }
    return false;
}

void FormationCards::handleTouchMoved(const Touch& touch) {
    dragged_->card->setPosition(touch.location + dragOffset);
}

void FormationCards::handleTouchEnded(const Touch&) {
    const Rect box = dragged_->card->bounds();
    for (const Piece& other : pieces_) {
        // The box must cover the other card's home point; overlapping its edge is not enough. If
        // it covers several, the first in pieces_ wins.
        if (other.card == dragged_->card || !box.contains(other.card->GetFormpoint())) continue;
        swapPlaces(*dragged_, other);
        glideHome(*other.card, kSwapSeconds);
        return putDown(kSwapSeconds);
    }
    putDown(kReturnSeconds);
}

void FormationCards::handleTouchCancelled(const Touch&) {
    putDown(kReturnSeconds);
}

void FormationCards::swapPlaces(const Piece& one, const Piece& other) {
    std::swap(one.entry->pos, other.entry->pos);
    // A card keeps the tag of the place where it was dealt.
    for (const Piece& piece : {one, other}) piece.card->SetFormpoint(GetPos(piece.entry->pos));
}

void FormationCards::putDown(float seconds) {
    CardSprite& card = *dragged_->card;
    card.SetMoving(false);
    // Lower than kCardZ, so the card glides home beneath those that were never picked up.
    card.setZ(kDroppedZ);
    glideHome(card, seconds);
    dragged_.reset();
}

}  // namespace vaskor
