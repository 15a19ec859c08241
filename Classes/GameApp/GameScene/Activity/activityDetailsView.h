// The stages of the activity `activityId`. A stage that the player may enter leads to the ally choice.
#pragma once

#include "CHEView.h"

namespace vaskor {

class activityDetailsView : public CHEView {
public:
    static Ref<activityDetailsView> create();

    bool GetIn() override;
    void onEnter() override;

private:
    void pullScrollViewDataForactivityDetails(PagedListView& pages, int page);
    // The row's tag is the stage's id, and its user data tells whether a challenge is left.
    void MenuSel(Node& row);
    void returnSel();
    void NextView();
};

}  // namespace vaskor
