// The card reveal: a disc spins on a black screen, the drawn cards appear and go into the bag, and the player
// may look at them, draw again or leave. It cannot be left before its buttons appear.
#pragma once

#include <vector>

#include "Answer.h"
#include "CardDraw.h"
#include "DetailOpener.h"
#include "GlobalView.h"

namespace vaskor {

class PullCardView : public GlobalView, public DetailOpener {
public:
    bool init() override;
    // Before the screen is added. The draw-again buttons pay with the same `kind`.
    void SetCard(const Answer& answer, DrawKind kind);
    // Puts what a draw brought into the bag without showing it, for an answer that comes after the screen
    // that asked has been replaced.
    static void storeUnseen(const Answer& answer);
    void onEnter() override;
    void onExit() override;

    // The close button: back to the shop hub.
    void ReturnToMain();

    // Switch the cards and the buttons off and on again, around a hero's detail.
    void closeBtn() { setButtonsTouch(false); }
    void openBtn() { setButtonsTouch(true); }
    void openViewEnabled() override { openBtn(); }

private:
    struct DrawnCard;

    // The show
    void startac();
    void addDisc();
    void addCover();
    void showHeroDetailBtn();
    void openshowHeroDetailBtn() { openBtn(); }
    void showCards();
    void ShowOneCard(const DrawnCard& drawn);
    void ShowTenCard(const std::vector<DrawnCard>& drawn);
    void addCardButton(const DrawnCard& drawn, Point at);
    void ShowEnd();
    void addButton(const Ref<GLSprite>& button, Point at, int z);
    void setButtonsTouch(bool on);

    // Handlers
    void showHeroDetail(int cardId, bool isFragment);
    void MoneyGetOneCard() { drawAgain(DRAW_KIND_INGOTS, DrawCount::One); }
    void MoneyGetTenCard() { drawAgain(DRAW_KIND_INGOTS, DrawCount::Ten); }
    void FanPointGetOneCard() { drawAgain(DRAW_KIND_FRIEND_POINTS, DrawCount::One); }
    void FanPointGetTenCard() { drawAgain(DRAW_KIND_FRIEND_POINTS, DrawCount::Ten); }
    void drawAgain(DrawKind kind, DrawCount count);
    void GetCardFin(const Answer& answer);

    Answer answer_;
    bool shown_ = false;  // whether the cards of `answer_` have gone into the bag
    DrawKind kind_ = DRAW_KIND_INGOTS;
    // The cards, and in the end the three buttons.
    std::vector<Ref<GLSprite>> buttons_;
    bool buttonsOn_ = false;
};

}  // namespace vaskor
