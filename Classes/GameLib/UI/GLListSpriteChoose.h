// A plain list row with a check box. A tap only calls the handler; the owner decides about the tick.
#pragma once

#include "CheckBox.h"
#include "GLListSprite.h"

namespace vaskor {

class GLListSpriteChoose : public GLListSprite {
public:
    static constexpr Point kBoxAt{480, 60};

    static Ref<GLListSpriteChoose> create(Handler handler, Point boxAt = kBoxAt,
                                          Point tickAt = CheckBox::kTickAt);

    bool selected() const { return box_->ticked(); }
    void setSelect(bool selected) { box_->setTicked(selected); }

    /// Kept for the owner, who reads it back with `userData<T>()`.
    void setData(std::any data) { setUserData(std::move(data)); }

private:
    Ref<CheckBox> box_;
};

}  // namespace vaskor
