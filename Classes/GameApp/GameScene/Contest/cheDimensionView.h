// The dimension gates that are open to the player, and the way to opening a new one. A gate is explored by
// several players together, who then fight its boss; a row leads to the gate's status or to its result.
#pragma once

#include "CHEView.h"

namespace vaskor {

class cheDimensionView : public CHEView {
public:
    static Ref<cheDimensionView> create();

    bool GetIn() override;
    // Gives the hub's menus back, which a battle or an exploration may have taken.
    void onEnter() override;

private:
    void createSel();
    void getListFin(const Answer& answer);
    void pullScrollViewData(PagedListView& pages, int page);
    void MenuSel(Node& row);
    void getDimenStateFin(const Answer& answer);
};

}  // namespace vaskor
