// The bag list: the player's heroes, equipment or items, whichever its mode says. Its fourth mode shows the
// fragments as the fragment list does.
#pragma once

#include "FragmentListView.h"
#include "Record.h"
#include "ScreenRoutes.h"

namespace vaskor {

struct Property_data;

class heroView : public FragmentListView {
public:
    // In hero mode. Never null.
    static Ref<heroView> create();
    // What stands on a hero's row, with the mark of a team member.
    static Ref<Node> heroRowContent(const HeroData& hero);

    bool GetIn() override;

    // Switches to a BagListMode and shows its first page; any other number does nothing.
    void setView(int mode);

    // The handler of a hero row, which is tagged with the hero's id; in the tutorial, with their index.
    void goHeroDetail(Node& row);

    // Short cuts that no button offers

    // A choice of mode in a popup; the sender's tag is the BagListMode.
    void MenuItemSel(Node& choice);
    void goEquipView() { setView(BAG_LIST_EQUIPMENT); }
    void returnToEquipList() { replaceWith(Routes::createBagList(BAG_LIST_EQUIPMENT)); }
    // To the sale of what is listed, if there is one.
    void clickSell();
    void goSaleHeroView() { goTo(VIEW_HERO_SELL); }
    void goSaleEquipView() { goTo(VIEW_EQUIP_SELL); }
    // Makes the next hero that is tapped go straight on to feeding.
    void toheroupgrade(bool on) { upgradeAfterDetail_ = on; }
    // Up to five stars side by side.
    static Ref<Node> starSprites(int count);

    Records<HeroData> heroes;  // in the order shown

private:
    // The tabs are switched on as the list is built.
    void hubOnEntry() override {
        setbelowMenuVisible(true);
        setUpMenuEnabled(true);
    }

    // Back to the bag.
    void returnSel();
    void setTitleName(const std::string& title, int mode);

    void herosList();
    void fillHeroPage(PagedListView& list, int page);
    void setSortScrollViewForhero(int kind) override;
    void openGuidedDetail(int index);

    void zbList();
    void fillEquipmentPage(PagedListView& list, int page);
    void getEquipDetail(Node& row);

    void djList();
    void fillItemPage(PagedListView& list, int page);
    void djClick(Node& row);
    void UserItem(const Property_data& item);
    void goCheDimen() { goTo(VIEW_GATE_LIST); }
    void UserItemFin(const Answer& answer);

    int mode_ = BAG_LIST_HEROES;
    bool upgradeAfterDetail_ = false;
};

}  // namespace vaskor
