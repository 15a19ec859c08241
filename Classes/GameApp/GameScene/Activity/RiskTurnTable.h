// The prize wheel: twelve cards in a ring. A paid flip deals a board that lasts for a while; each draw then
// runs a highlight around the ring until it comes to rest on the prize that the server has named.
#pragma once

#include <optional>
#include <vector>

#include "RiskTab.h"

namespace vaskor {

class GLBMFont;
struct TurnTableData;

class RiskTurnTable : public RiskTab {
public:
    static Ref<RiskTurnTable> create() { return makeScreen<RiskTurnTable>(TAG_VIEW_DEFAULT); }

    bool GetIn() override;

    // The flip button.
    void GetTurnTableCard();
    // The draw button.
    void Lottery();
    // Opens the popup about the prize that is the button's user data.
    static void BounsDetail(Node& prizeButton);
    static void RemoveBounsDetail();

private:
    // A draw, from the tap until the highlight rests.
    struct Spin {
        int slot = 0;
        std::optional<int> winningSlot{};
        int stepsSinceAnswer = 0;
        int nextCost = 0;
    };

    // The board
    Ref<GLLabelShadow> addPricedButton(const ButtonArt& art, std::string price, Handler handler, Point at);
    void fetchBoard();
    void GetTurnTableCardfin(const Answer& answer);
    void refreshTurnTableCardfin(const Answer& answer);
    void showBoard(const Answer& answer);
    void showcardsp();
    void ShowCard();
    void addPrize(const Ref<TurnTableData>& prize, int slot);
    Ref<Node> addStamp();
    void updatePlayer(const Answer& answer);
    void timelabelsch();

    // The draw
    void Lotteryfin(const Answer& answer);
    void schfunc();
    void finishSpin();
    void abortSpin();

    Ref<Node> board_;
    Ref<GLLabelShadow> drawCost_;
    Ref<GLBMFont> ingots_;
    Ref<BitmapLabel> countdown_;
    std::vector<Ref<Node>> cardBacks_;
    std::vector<Ref<Node>> prizesAndStamps_;
    Ref<Node> highlight_;

    bool ready_ = false;  // whether the two buttons respond
    int remainingSeconds_ = 0;
    int drawsMade_ = 0;
    Spin spin_;
};

}  // namespace vaskor
