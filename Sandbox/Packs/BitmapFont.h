// Bitmap fonts in the common text format: the printable ASCII characters, each drawn as the entry's caption.
#pragma once

#include "Brush.h"
#include "PackWriter.h"

namespace sandbox::packs {

/// The description under the entry's name, and its page: the same name ending in ".png".
Files makeBitmapFont(const Entry& entry, const Studio& studio);

}  // namespace sandbox::packs
