// The twelve positions of a battle and the cards on them, and the rearranging of the player's cards between
// two waves. The battle array (`fightFormList`) is kept in step with the cards.
#pragma once

#include <array>
#include <vector>

#include "CardSprite.h"
#include "FightScript.h"

namespace vaskor {

struct HeroForm;

/// Whether the formation board has set the battle to go on by itself between waves.
bool autoFight();

class BattleBoard {
public:
    using Cards = std::vector<Ref<CardSprite>>;

    /// `ally` may be null.
    BattleBoard(Node& layer, Ref<FightingFriend> ally);

    /// The card at a position, which may be a placeholder; null when there is none.
    Ref<CardSprite> getUseSprite(int position) const;
    /// Both in the order of their positions, placeholders included.
    Cards heroCards() const { return side(0); }
    Cards enemyCards() const { return side(1); }

    /// Builds the player's cards from the battle array.
    void SetForm();
    /// Replaces the enemies, and fades them and all health bars in.
    void ShowEnemy(const std::vector<FightEnemy>& enemies);
    /// Clears the dead mark of that position and gives it a living card.
    void revive(int position);

    /// The frames of the player's positions, which wait out of sight until `SetSqr` brings them.
    void addSlotFrames();
    /// Shows the frames of the player's positions and the dead marks, or hides the frames.
    void SetSqr(bool show);

    /// Takes up the player's card at that point; false when there is none.
    bool pickUp(Point touch);
    void dragTo(Point touch);
    /// Lets go of a held card that is dead and lies at that point, and gives its position.
    std::optional<int> releaseDeadCard(Point touch);
    /// Swaps the first card, held or not, that covers another's place with that one; held cards before it
    /// go home, and so do all of them when there is no swap.
    void drop();
    /// Sends a held card home.
    void cancelDrag();

private:
    Cards side(int firstPosition) const;
    Ref<CardSprite> buildHero(const HeroForm& form) const;
    void placeHero(const HeroForm& form);
    void clear(int position);
    /// The first card of another player's position whose home point the card covers.
    Ref<CardSprite> partnerOf(const CardSprite& card) const;
    static void sendHome(CardSprite& card);
    void swap(int first, int second);

    Node& layer_;
    Ref<FightingFriend> ally_;
    std::array<Ref<CardSprite>, kBoardPositions> cards_;
    /// By position; only the player's are used.
    std::array<Ref<Node>, kBoardPositions> slotFrames;
    /// From the finger to the middle of the held card.
    Point grip_;
};

}  // namespace vaskor
