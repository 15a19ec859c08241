// How a text on the screen is drawn: plain, over a shadow, outlined or in a bitmap font, and how large.
#pragma once

#include <ostream>

#include "GLLabelShadow.h"
#include "GLLabelTTF.h"
#include "Screen.h"
#include "engine/Label.h"

namespace support {

struct TextLook {
    enum class Kind { Plain, Shadowed, Outlined, Bitmap };

    Kind kind;
    /// The font size; 0 for a bitmap font, whose size is its pictures'.
    float size = 0;

    bool operator==(const TextLook&) const = default;

    static TextLook of(const driver::Shown& shown) {
        const auto node = shown.node.lock();
        if (!node) return {Kind::Plain, -1};
        const auto* label = dynamic_cast<const engine::Label*>(node.get());
        if (!label) return {Kind::Bitmap};
        const engine::Node* holder = node->parent();
        if (dynamic_cast<const vaskor::GLLabelShadow*>(holder)) return {Kind::Shadowed, label->fontSize()};
        if (dynamic_cast<const vaskor::GLLabelTTF*>(holder)) return {Kind::Outlined, label->fontSize()};
        return {Kind::Plain, label->fontSize()};
    }

    friend std::ostream& operator<<(std::ostream& out, const TextLook& look) {
        constexpr const char* kNames[] = {"plain", "shadowed", "outlined", "bitmap"};
        return out << kNames[static_cast<int>(look.kind)] << ' ' << look.size;
    }
};

}  // namespace support
