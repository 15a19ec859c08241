/*
 * Resolves the colour words of the art lists. A name is peeled from the right, one "+" or "-" at a
 * time, until a "#rrggbb" value or a palette word remains; the shades are then applied on the way
 * back out.
 */
#include "Color.h"

#include <charconv>
#include <utility>

#include "Text.h"

namespace sandbox::packs {
namespace {

// Names are matched exactly. One that starts with "#" or ends in "+" or "-" could not be found
// here, as those are handled before the lookup.
constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"red", kRed},
    {"gold", kGold},
    {"wood", kWood},
    {"dark", kDark},
    {"parchment", kParchment},
    {"jade", kJade},
    {"blue", kBlue},
    {"ink", kInk},
    {"white", kWhite},
    {"black", kBlack},
    {"skin", kSkin},
    {"green", Color::hex(0x62c936)},
    {"cyan", Color::hex(0x55d0e6)},
    {"purple", Color::hex(0x8549b5)},
    {"pink", Color::hex(0xee8098)},
    {"orange", Color::hex(0xea7c22)},
    {"yellow", Color::hex(0xffe14a)},
    {"scarlet", Color::hex(0xff4630)},
    {"silver", Color::hex(0xc3ccd4)},
    {"bronze", Color::hex(0xb9783a)},
    {"grey", Color::hex(0x80786f)},
    {"night", Color::hex(0x242b4d)},
    {"金", Color::hex(0xdcae35)},
    {"木", Color::hex(0x3f9d4c)},
    {"水", Color::hex(0x3483cf)},
    {"火", Color::hex(0xd4402a)},
    {"土", Color::hex(0x9a6a40)},
};

constexpr double kShadeStep = 0.28;

std::optional<Color> fromHex(std::string_view digits) {
    std::uint32_t rgb = 0;
    const char* const end = digits.data() + digits.size();
    // Parsing must reach the end, so "12g456" is refused although it has six characters.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::hex(rgb);
}

}  // namespace

std::optional<Color> Color::find(std::string_view name) {
    if (name.ends_with('+') || name.ends_with('-')) {
        // "gold--" finds "gold-" first, which finds "gold", so each sign moves the colour 0.28 of
        // the remaining way: "#000000+" has a red of 0.28.
        const auto base = find(name.substr(0, name.size() - 1));
        if (!base) return std::nullopt;
        return name.ends_with('+') ? base->lighter(kShadeStep) : base->darker(kShadeStep);
    }
    if (name.starts_with('#')) return fromHex(name.substr(1));
    for (const auto& [known, color] : kPalette) {
        if (known == name) return color;
    }
    return std::nullopt;
}

Color Color::named(std::string_view name) {
    const auto color = find(name);
    if (!color) fail("unknown colour '{}'", name);
    return *color;
}

}  // namespace sandbox::packs
