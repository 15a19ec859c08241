// The settings screen: the switches for the sound effects and the music, which act at once and are stored.
#pragma once

#include "SystemListView.h"

namespace vaskor {

class systemSelView : public SystemListView {
public:
    static Ref<systemSelView> create();

    bool GetIn() override;

private:
    void pullScrollViewDataForsystemSel(PagedListView& list, int page);
    static void itemSelected(Node& row);
};

}  // namespace vaskor
