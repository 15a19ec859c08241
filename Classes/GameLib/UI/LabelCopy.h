// The shadow or outline behind a text. It is part of that text's look, not a text of its own on the screen.
#pragma once

#include "Common.h"

namespace vaskor {

class LabelCopy : public Label {
public:
    using Label::Label;

    std::string_view shownText() const override { return {}; }
};

}  // namespace vaskor
