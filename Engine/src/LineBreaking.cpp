/*
 * Fills each line as far as it goes and wraps at the last permitted break, paragraph by paragraph.
 * The punctuation sets decide where a break is permitted, and a word too long for a line is cut
 * where it overflows.
 */
#include "LineBreaking.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U" ,.!?:;)]}%，。、！？：；）】》」』”’…％～";
constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";
/// From here on characters stand for themselves rather than spell words.
constexpr char32_t kFirstIdeographic = 0x2000;
/// Keeps rounding from wrapping a text that fits exactly.
constexpr float kSlack = 0.01f;

bool contains(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

// The punctuation rule comes first, so even next to an ideograph no line starts with a full stop.
// A space counts as never first, which puts the break after a run of spaces.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (contains(kNeverFirst, after) || contains(kNeverLast, before)) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// How many characters of a paragraph go on its first line: at least one.
std::size_t firstLineLength(std::u32string_view text, float maxWidth,
                            const std::function<float(char32_t)>& advance) {
    std::size_t lastBreak = 0;
    float width = advance(text.front());
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advance(text[i]);
        // A space may hang over the edge. At 10 per character and a width of 40, "ab cd" overflows
        // at "d" and returns 3, the break before "c". Without a break, i is at least 1, so the
        // caller always moves on.
        if (width > maxWidth + kSlack && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advance) {
    std::vector<std::u32string_view> lines;
    // Running up to and including the size gives an empty text one empty line, and a final line
    // feed another.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = text.substr(start, end - start);
        start = end + 1;
        while (maxWidth > 0 && !rest.empty()) {
            const std::size_t length = firstLineLength(rest, maxWidth, advance);
            if (length == rest.size()) break;
            const std::u32string_view line = rest.substr(0, length);
            // For a line of nothing but spaces, npos + 1 wraps to 0 and leaves an empty line.
            lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
            rest.remove_prefix(length);
        }
        lines.push_back(rest);
    }
    return lines;
}

}  // namespace engine
