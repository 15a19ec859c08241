// The base of the hero sale and the equipment sale: a list whose rows are ticked, a bar with their number,
// their price and the sell button, the confirmation, and the way back to where the player came from.
#pragma once

#include "CardListView.h"
#include "Record.h"
#include "engine/Label.h"

namespace vaskor {

// `Goods` is HeroData or EquipData.
template <class Goods>
class SaleView : public CardListView {
protected:
    // What the two sales call their goods.
    struct Wording {
        const char* countCaption;
        const char* nothingChosenToast;
        const char* question;
    };

    explicit SaleView(const Wording& wording) : wording_(wording) {}

    // The bar of the sale lies where the hub's would.
    void hubOnEntry() override {
        setbelowMenuVisible(false);
        setUpMenuEnabled(true);
    }

    // Builds the screen for the goods in `shown`.
    void addSale(const NavButton& right = {});
    // For a row, which is tagged with its index in `shown` and has flipped its tick.
    void itemSelected(Node& row);
    bool isChosen(const Goods& goods) const { return findById(chosen, goods.id) != nullptr; }
    void showChoice();

    // What may be sold now.
    virtual Records<Goods> forSale() const = 0;
    virtual void addRow(PagedListView& list, int index) = 0;
    virtual void sendSale(const std::string& ids, const Callback<const Answer&>& reply) = 0;
    // Takes what the answer names out of the store.
    virtual void removeSold(const Answer& answer) = 0;

    Records<Goods> shown;
    Records<Goods> chosen;  // in the order of ticking

private:
    void addBottomBar();
    void pullScrollViewDataForHeroScale(PagedListView& list, int page);
    std::int64_t totalPrice() const;

    void ConfirmSellCard();
    void sellCard();
    void sellCardFinish(const Answer& answer);
    void returnSel();

    Wording wording_;
    Ref<BitmapLabel> countLabel_;
    Ref<BitmapLabel> totalLabel_;
};

}  // namespace vaskor
