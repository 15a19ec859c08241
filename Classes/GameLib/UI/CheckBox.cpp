/*
 * Builds the box from its frame picture, with the tick as a hidden child.
 */
#include "CheckBox.h"

#include "Pictures.h"

namespace vaskor {

Ref<CheckBox> CheckBox::create(Point tickAt) {
    auto box = make<CheckBox>();
    setPicture(*box, "勾底框.png");
    box->tick_ = box->add(picture("勾.png"), {.at = tickAt, .visible = false});
    return box;
}

}  // namespace vaskor
