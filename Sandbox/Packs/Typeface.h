// Turns texts into outlines. Glyphs are read unhinted from one font file, so no setting of the machine
// shows in the pictures. Safe to share between threads.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "Path.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace sandbox::packs {

class Typeface {
public:
    /// The distance between lines, in font sizes.
    static constexpr double kLineHeight = 1.25;

    explicit Typeface(const std::filesystem::path& file);

    /// The extent of the text at font size 1.
    Size measure(std::string_view text) const;
    /// The text at font size 1, centred on the origin. `align` places its lines: 0 left, 0.5 centre, 1 right.
    Path outline(std::string_view text, double align = 0.5) const;

private:
    struct Glyph {
        Path outline;
        double advance = 0;
    };

    const Glyph& glyph(char32_t code) const;
    double lineWidth(std::string_view line) const;

    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    mutable std::mutex mutex_;
    mutable std::map<char32_t, Glyph> glyphs_;
};

}  // namespace sandbox::packs
