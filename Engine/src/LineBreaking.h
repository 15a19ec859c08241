// Splits mixed Chinese and Latin text into lines. Words and numbers stay whole where they fit, no line starts
// with closing punctuation or ends with opening punctuation, and spaces are kept except where a line wraps.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// The lines are views into `text`. A `maxWidth` of 0 breaks at line feeds only.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advance);

}  // namespace engine
