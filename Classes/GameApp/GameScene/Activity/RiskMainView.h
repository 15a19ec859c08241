// The activity hub: a strip of the tabs that the server lists, over the content of one of them. It has no
// back button; the player leaves through the bottom bar.
#pragma once

#include <vector>

#include "ActivityIds.h"
#include "GlobalView.h"
#include "engine/ScrollView.h"

namespace vaskor {

class GLSprite;

class RiskMainView : public GlobalView {
public:
    // The content stays empty until originalView or returnViewSel runs.
    static Ref<RiskMainView> create();
    // The title picture of a tab, placed for the tab's top panel; null for an unknown id.
    static Ref<Sprite> setTitle(int id);

    bool GetIn() override;
    void onExit() override;

    // Opens the first activity of the server's list.
    void originalView();
    // The way back from the recharge screen: highlights the tab `riskViewId`, scrolls the strip to it and
    // builds it again.
    void returnViewSel();
    void setConentView(int id);
    void MenuSel(Node& tab);

private:
    void addStrip();
    // The first tab with that id, or null.
    const Node* tabOf(int id) const;
    // Only that tab shows its chosen face.
    void highlight(const Node* chosen);
    void scrollToTab(int id);
    void buildContent(int id);

    Ref<Layer> content_;
    Ref<ScrollView> strip_;
    std::vector<Ref<GLSprite>> tabButtons_;
    int contentId_ = 0;
};

}  // namespace vaskor
