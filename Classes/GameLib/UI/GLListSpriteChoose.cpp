/*
 * Dresses the row through the inherited init and then adds the check box; selected() and
 * setSelect() dereference box_, which only create fills.
 */
#include "GLListSpriteChoose.h"

namespace vaskor {

Ref<GLListSpriteChoose> GLListSpriteChoose::create(Handler handler, Point boxAt, Point tickAt) {
    auto row = make<GLListSpriteChoose>();
    row->init(kDimmableListRow.normal, kDimmableListRow.pressed, kDimmableListRow.disabled,
              std::move(handler));
    row->box_ = row->add(CheckBox::create(tickAt), boxAt);
    return row;
}

}  // namespace vaskor
