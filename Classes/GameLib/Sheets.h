// Opens a pack together with its own sprite sheet.
#pragma once

#include <span>
#include <string>

#include "GLRes.h"

namespace vaskor {

/// `loadSheet("res.team")`. A screen calls it after drawing its frame, which drops the feature sheets.
inline void loadSheet(const std::string& stem) {
    GLRes::loadRes(stem + ".rzp");
    GLRes::loadPlist(stem + ".plist", stem + ".png");
}

/// Drops the sheets of these stems, then every picture decoded from a pack, as a screen does that leaves.
inline void releaseSheets(std::span<const char* const> stems) {
    for (const std::string stem : stems) GLRes::unloadPlist(stem + ".rzp", stem + ".plist", stem + ".png");
    GLRes::unloadAllTexture();
}

}  // namespace vaskor
