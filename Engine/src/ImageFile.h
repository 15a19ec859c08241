// PNG and JPEG files in memory, told apart by their bytes. Checking a file is far cheaper than decoding it,
// so a picture is checked when it is loaded and decoded only when it is first drawn.
#pragma once

#include <optional>
#include <string_view>

#include "SdlHandles.h"

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The size of a file whose structure is whole (for a PNG, with every checksum right); otherwise nothing.
std::optional<ImageSize> inspectImage(std::string_view bytes);

/// Null when the bytes cannot be decoded.
SurfaceHandle decodeImage(std::string_view bytes);

}  // namespace engine
