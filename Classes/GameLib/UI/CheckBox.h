// The box with a tick that a selectable row carries. It takes no touches; the row ticks it.
#pragma once

#include "Common.h"

namespace vaskor {

class CheckBox : public Sprite {
public:
    static constexpr Point kTickAt{25, 20};

    /// Not ticked.
    static Ref<CheckBox> create(Point tickAt = kTickAt);

    bool ticked() const { return tick_->visible(); }
    void setTicked(bool ticked) { tick_->setVisible(ticked); }

private:
    Ref<Sprite> tick_;
};

}  // namespace vaskor
