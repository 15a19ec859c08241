// The contest hub: the running contest activities, followed by a row for the world boss and one for the
// dimension gates. It is also the base of the screens behind those rows, which override GetIn, may keep their
// own list in `list`, and come back with `backTo(VIEW_CONTEST)`.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;

class CHEView : public GlobalView {
public:
    static Ref<CHEView> create();

    bool GetIn() override;

    // Adds the stage list of that activity to the content layer. For an unknown id it shows the activity that
    // was chosen last.
    static void goView(int activityId);
    // Leaves for the stages of the activity that was chosen last.
    void goAct();

protected:
    // Adds `list`, not yet bound, by its lower left corner. Its rows come from the sheet of that name in the
    // list pack.
    void addList(Point at, const std::string& sheet = "res.list");
    // Adds `list` as `addList` does, but with no sheet yet: a list whose rows wait for an answer opens the
    // list pack and its sheet with `openListSheet` once the answer is good.
    void addEmptyList(Point at);
    void openListSheet();

    Ref<PagedListView> list;

private:
    void getListFinish(const Answer& answer);
    void pullScrollViewData(PagedListView& pages, int page);
    void MenuSel(Node& row);
};

}  // namespace vaskor
