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
    void hubOnEntry() override {
        setbelowMenuEnabled(true);
        setUpMenuEnabled(true);
    }

    void goCompound() { goTo(VIEW_COMPOUND); }
};

}  // namespace vaskor
