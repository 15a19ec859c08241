// What the hero screens have in common that cover the whole hub and draw their own frame.
#pragma once

#include <string_view>

#include "Common.h"

namespace vaskor {

constexpr Point kPageBackAt{90, 915};

// Adds the frame with its title picture and gives it. Its coordinates are those of the screen.
Ref<Node> addPageFrame(Node& screen, std::string_view title);

}  // namespace vaskor
