// One file that an art list asks for: its name and the layers that make it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace sandbox::packs {

/// A style with its settings: one coat of a picture, one voice of a sound.
struct Layer {
    std::string style;
    std::string caption;
    std::optional<Size> size;
    /// Measured as the game does: from the picture's lower left corner, y up.
    std::optional<Point> at;
    /// A flag has an empty value.
    std::map<std::string, std::string> options;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string word(const std::string& key, const std::string& otherwise = {}) const;
    double number(const std::string& key, double otherwise) const;
    std::optional<Color> findColor(const std::string& key = "color") const;
    Color color(Color otherwise) const { return findColor().value_or(otherwise); }
    /// Fails for an option that is not among the blank-separated `known` ones.
    void allowOnly(const std::string& known) const;
};

struct Entry {
    std::string name;
    /// The list and line, such as "main.art:12".
    std::string place;
    /// The sheet that the picture is a frame of, without extension; empty for a file of its own.
    std::string sheet;
    /// Never empty. The first layer's size is the picture's.
    std::vector<Layer> layers;
    /// Where the name stands in the last range of its pattern, for animations.
    int frame = 0;
    int frameCount = 1;
    /// The line's words with all patterns filled in: equal recipes give equal files.
    std::string recipe;
};

}  // namespace sandbox::packs
