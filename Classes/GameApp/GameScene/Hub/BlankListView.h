// The item list (`MaindjView`) and the equipment list (`MainzbView`) of the bag family: thirty empty rows in
// a frame of their own, with a way back to the bag hub. No button leads to either.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class BlankListView : public GlobalView {
public:
    bool GetIn() override;

private:
    void addFrame();
    void addRows();
    void returnSel();
};

class MaindjView : public BlankListView {
public:
    static Ref<MaindjView> create() { return makeScreen<MaindjView>(VIEW_OLD_ITEM_LIST); }
};

class MainzbView : public BlankListView {
public:
    static Ref<MainzbView> create() { return makeScreen<MainzbView>(VIEW_OLD_EQUIP_LIST); }
};

}  // namespace vaskor
