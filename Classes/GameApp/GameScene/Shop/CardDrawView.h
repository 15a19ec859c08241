// The base of the two draw screens. Each shows its prices and offers one card or ten; a successful draw puts
// the card reveal in the screen's place.
#pragma once

#include <cstdint>

#include "CardDraw.h"
#include "ShopView.h"

namespace vaskor {

class CardDrawView : public ShopView {
public:
    struct Look {
        Point bannerAt;
        float buttonY;
        const char* infoPicture;
        Point infoAt;
    };

    bool GetIn() override;

    virtual void GetOneCard();
    void GetTenCard();

protected:
    CardDrawView(DrawKind kind, const Look& look) : kind_(kind), look_(look) {}

    // Fills in the gaps of the info picture.
    virtual void addFigures() = 0;
    void addFigure(std::int64_t value, Point at);
    virtual void showDrawRefusal(const Answer& answer) { showRefusal(answer); }

private:
    void GetCardFin(const Answer& answer);

    DrawKind kind_;
    Look look_;
};

}  // namespace vaskor
