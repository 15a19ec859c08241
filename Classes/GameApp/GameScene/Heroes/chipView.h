// The fragment list of the bag, with the way on to the fragment synthesis.
#pragma once

#include "FragmentListView.h"

namespace vaskor {

class chipView : public FragmentListView {
public:
    // Never null.
    static Ref<chipView> create();

    bool GetIn() override;

private:
    // The bottom bar stays shown or hidden, as the screen before left it.
    void hubOnEntry() override {
        setbelowMenuEnabled(true);
        setUpMenuEnabled(true);
    }

    void goCompound() { goTo(VIEW_COMPOUND); }
};

}  // namespace vaskor
