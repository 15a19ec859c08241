// The base of the rows with a check box. A tap on an enabled row flips its tick and then calls the owner's
// handler with the row; a disabled row only clicks.
//
//     void View::itemSelected(Node& row) {
//         choose(row.userData<Ref<HeroData>>(), SelectorRow::isTicked(row));
//     }
#pragma once

#include "CheckBox.h"
#include "DecoratedRow.h"

namespace vaskor {

class SelectorRow : public DecoratedRow {
public:
    bool selected() const { return box_->ticked(); }
    /// Does not call the owner.
    void setSelect(bool selected) { box_->setTicked(selected); }
    /// For owners that hide the box on rows that cannot be chosen.
    CheckBox& checkBox() { return *box_; }

    /// What a tap does.
    void clicked();

    /// For a handler, whose sender may be something other than a selector row; that is never ticked.
    static bool isTicked(const Node& sender);

protected:
    static constexpr Point kBoxAt{480, 40};

    void buildSelector(const Decoration& decorate, Handler owner, Point boxAt, int boxTag);

private:
    Ref<CheckBox> box_;
    Handler owner_;
};

}  // namespace vaskor
