// The older formation screen: a list, and a panel over it that upgrades or uses the chosen formation. Here
// the player's level opens a formation and coins upgrade it. No button leads here.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;
struct TroopsData;

class TroopsView : public GlobalView {
public:
    static Ref<TroopsView> create();

    bool GetIn() override;
    void onExit() override;

private:
    void pullScrollViewDataForTroops(PagedListView& list, int page);
    void selectItem(Node& row);
    void openPanel();
    void removePanel();
    void btnSelector(Node& sender);
    void rebuild();
    void returnSel() { goTo(VIEW_TEAM); }

    void alertMsg();
    void updateTroops();
    void upgradeSubmit();
    void upgradeSubmitFinish(const Answer& answer);
    void useSubmit();
    void useSubmitFinish(const Answer& answer);

    Ref<PagedListView> listView;
    Ref<TroopsData> chosenTroops;
    Ref<Node> panel_;  // on the hub; null while the rows may open one
};

}  // namespace vaskor
