// Colours, and the one palette that all pictures are drawn from.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sandbox::packs {

struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Color hex(std::uint32_t rgb) {
        return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    /// A palette name, an element word or "#rrggbb"; each "+" or "-" after it makes it lighter or darker.
    static std::optional<Color> find(std::string_view name);
    /// As `find`, but an unknown name is a failure.
    static Color named(std::string_view name);

    constexpr Color mixed(Color other, double amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount, a};
    }
    // Light and shade are both warm, which keeps every tint within the palette.
    constexpr Color lighter(double amount) const { return mixed(hex(0xfffbe6), amount); }
    constexpr Color darker(double amount) const { return mixed(hex(0x160806), amount); }
    /// In shadow, which takes more blue than red.
    constexpr Color shaded() const { return {r * 0.8, g * 0.68, b * 0.62, a}; }
    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
};

constexpr Color kRed = Color::hex(0xb92f24);
constexpr Color kGold = Color::hex(0xeab648);
constexpr Color kWood = Color::hex(0x7c4a28);
constexpr Color kDark = Color::hex(0x38200f);
constexpr Color kParchment = Color::hex(0xf0dcae);
constexpr Color kJade = Color::hex(0x2f9468);
constexpr Color kBlue = Color::hex(0x3579bd);
constexpr Color kInk = Color::hex(0x21100a);
constexpr Color kWhite = Color::hex(0xffffff);
constexpr Color kBlack = Color::hex(0x000000);
constexpr Color kSkin = Color::hex(0xf8cfa4);

}  // namespace sandbox::packs
