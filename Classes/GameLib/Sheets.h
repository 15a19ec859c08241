// Opens a pack together with its own sprite sheet.
#pragma once

#include <string>

#include "GLRes.h"

namespace vaskor {

/// `loadSheet("res.team")`. A screen calls it after drawing its frame, which drops the feature sheets.
inline void loadSheet(const std::string& stem) {
    GLRes::loadRes(stem + ".rzp");
    GLRes::loadPlist(stem + ".plist", stem + ".png");
}

}  // namespace vaskor
