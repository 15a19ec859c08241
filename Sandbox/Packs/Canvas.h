// A picture being drawn. This is the only class that talks to Cairo.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "Paint.h"
#include "Path.h"

namespace sandbox::packs {

/// How a finished group of drawing steps is put down.
struct Finish {
    double opacity = 1;
    /// Laid over everything that the group drew, as strongly as its alpha says.
    Color wash = kBlack.alpha(0);
    bool grey = false;
};

class Canvas {
public:
    using Drawing = std::function<void()>;

    /// Starts out transparent.
    Canvas(int width, int height);

    int width() const;
    int height() const;
    Box box() const;

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double lineWidth);
    /// A soft edge that fades out over `reach` on both sides of the outline: a shadow or a halo.
    void blur(const Path& path, Color color, double reach);
    void erase(const Path& path);
    void draw(const Canvas& picture, Point corner, double scale = 1);

    void clipped(const Path& path, const Drawing& drawing);
    /// Draws scaled, then turned clockwise by `angle` radians, about `pivot`.
    void transformed(Point pivot, double angle, Size scale, const Drawing& drawing);
    void grouped(const Finish& finish, const Drawing& drawing);

    std::string png() const;
    std::string jpeg() const;

private:
    void setSource(const Paint& paint);
    void trace(const Path& path);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace sandbox::packs
