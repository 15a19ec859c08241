// The dimension gates that the player can open, and the keys that the player holds. A row leads to the
// confirmation.
#pragma once

#include "CHEView.h"

namespace vaskor {

class cheDimensionCreateView : public CHEView {
public:
    static Ref<cheDimensionCreateView> create();

    bool GetIn() override;

private:
    void addKeyCount();
    void getListFin(const Answer& answer);
    void pullScrollViewData(PagedListView& pages, int page);
    void MenuSel(Node& row);
};

}  // namespace vaskor
