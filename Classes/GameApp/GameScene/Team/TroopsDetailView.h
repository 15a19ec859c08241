// One opened formation with its bonuses and the elements that its places want. From here it is upgraded or
// put to use; two arrows step through the other opened ones.
#pragma once

#include "GlobalView.h"

namespace vaskor {

struct TroopsData;

// The tags of the arrows.
enum DetailArrow : int { DETAIL_ARROW_PREVIOUS, DETAIL_ARROW_NEXT };

class TroopsDetailView : public GlobalView {
public:
    static Ref<TroopsDetailView> create(Ref<TroopsData> formation);
    explicit TroopsDetailView(Ref<TroopsData> formation) : troops(std::move(formation)) {}

    bool GetIn() override;
    void onEnter() override;

    // Shows that formation; an unknown id or null changes nothing.
    void SetTroopsData(int id);
    void SetTroopsData(Ref<TroopsData> formation);
    // Shows the same formation from its new record, after `troopsList` has been rebuilt.
    void Refresh() { SetTroopsData(shownTroopsId); }

private:
    void addFrame();
    void showConent();
    void showNumbers();
    void showButtons();
    void changeConent(std::size_t index);

    void MenuSel(Node& arrow);
    void upgradeSel();
    void useSel();
    void useSelFin(const Answer& answer);
    void returnSel();

    int shownTroopsId = 0;
    Ref<Menu> buttonMenu;
    Ref<TroopsData> troops;
    Ref<Node> contentFrame;
    Ref<Node> nameFrame;
    Ref<MenuItem> upgradeButton;
    Ref<MenuItem> useButton;
};

}  // namespace vaskor
