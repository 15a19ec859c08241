// What a style draws with: the canvas, its box, its settings, and the looks that styles share.
#pragma once

#include "Dice.h"
#include "Entry.h"
#include "ShapeBook.h"
#include "Typeface.h"

namespace sandbox::packs {

/// What all pictures of a run are drawn from.
struct Studio {
    Typeface typeface;
    ShapeBook shapes;
};

struct Lettering {
    /// The text is made smaller when it would not fit its box.
    double size = 24;
    Color color = kWhite;
    /// The width of the dark outline, in font sizes. Dark lettering gets none.
    double edge = 0.09;
    /// Graded from light to deep, like gilding.
    bool gilded = false;
    /// 0 left, 0.5 centre, 1 right.
    double align = 0.5;
};

/// Gives the outline of a kind of plate for any box, so that a rim can follow it inwards.
using Outline = std::function<Path(Box)>;

Outline roundedBy(double radius);

struct Brush {
    Canvas& canvas;
    Box box;
    const Layer& layer;
    const Entry& entry;
    const Studio& studio;
    /// The layer's `font=`, else the style's usual size; 0 leaves it to the box.
    double font = 0;

    /// Seeded by the layer's `seed=`, else by the picture's name.
    Dice dice() const { return Dice(layer.word("seed", entry.name)); }
    /// How far through its animation this frame is, between 0 and 1.
    double phase() const { return (entry.frame + 0.5) / entry.frameCount; }
    double fontOr(double size) const { return font > 0 ? font : size; }

    void letter(const std::string& text, Box within, const Lettering& look) const;
    /// The layer's caption, in its `ink=` and `font=` when it has them.
    void caption(Box within, Lettering look) const;
    /// The shape that the layer's `icon=` names, if any, in its `tint=`.
    void icon(Box within) const;

    /// A metal rim with a dark edge; the inside is left for the caller to cover.
    void rim(const Outline& outline, Box within, Color metal) const;
    /// A raised, glossy plate in a rim: the body of every button.
    void plate(const Outline& outline, Box within, Color body, Color metal = kGold) const;
    /// A sunken field.
    void well(const Outline& outline, Box within, Color floor) const;
    void glow(Box within, Color color) const;
    void rays(Box within, Color color, int count) const;
    /// Rows of overlapping waves, the ornament of large surfaces.
    void waves(Box within, Color color, double radius) const;
    /// Gilt scrollwork in the four corners.
    void corners(Box within, double side, Color metal) const;
};

}  // namespace sandbox::packs
