// The vocabulary of the art lists. Each source file of this folder holds a family of styles and its table.
#pragma once

#include "Brush.h"

namespace sandbox::packs {

struct Style {
    std::string name;
    void (*draw)(const Brush&);
    /// Its own options, beside those that every style takes.
    std::string options = {};
    /// Above 0 the style can take its size from its caption: this font size, plus `margin` font sizes.
    double font = 0;
    Size margin = {};
};

using Styles = std::vector<Style>;

Styles controlStyles();
Styles panelStyles();
Styles letteringStyles();
Styles ornamentStyles();
Styles figureStyles();
Styles sceneryStyles();
Styles effectStyles();

}  // namespace sandbox::packs
