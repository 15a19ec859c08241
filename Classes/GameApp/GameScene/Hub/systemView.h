// The system menu behind the hub's top button: the hero handbook, the settings, the forum and the help page.
#pragma once

#include "SystemListView.h"

namespace vaskor {

class systemView : public SystemListView {
public:
    static Ref<systemView> create();

    bool GetIn() override;

private:
    void pullScrollViewDataForsystem(PagedListView& list, int page);
    void MenuItemSel(Node& row);
    static void gotoBBS();
};

}  // namespace vaskor
