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

    /// Both are null when absent.
    const Ref<Node>& highlight() const { return highlight_; }
    const Ref<Node>& disabledLook() const { return disabled_; }

    /// The plain row's way: the disabled picture comes and goes, and the highlight is left as it is.
    void showEnabled(bool enabled) override;

private:
    void showPressed() override;
    void showReleased() override;

    Ref<Node> highlight_;
    Ref<Node> disabled_;
};

}  // namespace vaskor
