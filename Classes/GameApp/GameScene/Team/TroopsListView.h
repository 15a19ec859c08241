// The list of formations ("troops") under the stones that the player holds. A row opens the formation's
// detail, or the dialog that opens the formation itself.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class TroopsListView : public GlobalView {
public:
    static Ref<TroopsListView> create();

    bool GetIn() override;
    void onEnter() override;

    // Redraws the stones held.
    void ShowStone();

    Ref<PagedListView> listView;

private:
    void pullScrollViewData(PagedListView& list, int page);
    void selectItem(Node& row);
    void returnSel() { goTo(VIEW_TEAM); }

    Ref<Node> stonePanel;
};

}  // namespace vaskor
