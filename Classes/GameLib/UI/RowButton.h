// The base of the list rows: a picture with a highlight laid over it while it is pressed and another overlay
// while it is disabled. A finger that strays more than 10 points drags the list instead of tapping the row.
#pragma once

#include "TapButton.h"

namespace vaskor {

class RowButton : public TapButton {
protected:
    explicit RowButton(bool alwaysListens);

    /// Either may be null.
    void addOverlays(Ref<Node> highlight, Ref<Node> disabled);

private:
    void showLook(bool lit, bool enabled) override;

    Ref<Node> highlight_;
    Ref<Node> disabled_;
};

}  // namespace vaskor
