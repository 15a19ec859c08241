// The six places of the formation board with the cards of the battle array. Dragging a card onto another
// place swaps the two, on the screen and in the battle array.
#pragma once

#include <optional>
#include <vector>

#include "Common.h"

namespace vaskor {

class CardSprite;
struct FightingFriend;
struct HeroForm;

class FormationCards : public Node {
public:
    // Without an ally, the ally's place looks empty.
    static Ref<FormationCards> create(const FightingFriend* ally);

    // Where a position of the player's side lies; (0, 0) for any other number.
    static Point GetPos(int position);

    // Locked cards cannot be picked up.
    void setLocked(bool locked) { locked_ = locked; }

    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    struct Piece {
        Ref<CardSprite> card;
        Ref<HeroForm> entry;
    };

    void addPiece(const Ref<HeroForm>& entry, const FightingFriend* ally);
    static void swapPlaces(const Piece& one, const Piece& other);
    void putDown(float seconds);

    std::vector<Piece> pieces_;
    std::optional<Piece> dragged_;
    Point dragOffset;  // from the finger to the dragged card
    bool locked_ = false;
};

}  // namespace vaskor
