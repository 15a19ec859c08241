// Draws the picture of an entry, layer over layer.
#pragma once

#include "Brush.h"

namespace sandbox::packs {

/// Fails for an unknown style, option, colour or shape.
Canvas paint(const Entry& entry, const Studio& studio);

}  // namespace sandbox::packs
