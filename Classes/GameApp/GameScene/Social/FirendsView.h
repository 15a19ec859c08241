// The friend list, fetched afresh at every visit. A tap on a friend opens the friend menu.
#pragma once

#include "FriendRosterView.h"

namespace vaskor {

class FirendsView : public FriendRosterView {
public:
    static Ref<FirendsView> create();

    bool GetIn() override;

    // For the friend menu: sorts the records anew and shows the first page again.
    void refreshList();

private:
    void GetFriendListFin(const Answer& answer);
    void pullScrollViewDataForFirends(PagedListView& list, int page);
    void GoChooseLayer(Node& row);
};

}  // namespace vaskor
