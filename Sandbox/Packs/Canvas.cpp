/*
 * Turns paths and paints into Cairo calls and encodes the finished pixels as PNG or JPEG. Drawing
 * goes through one Cairo context: a call sets the source, traces the path and lets Cairo consume
 * it, so the next path starts empty. Clips, transforms and groups wrap a callback and put the
 * context's state back after it. Cairo remembers the first error in the context, which is why the
 * status is read on creation and before encoding rather than after each step.
 */
#include "Canvas.h"

#include <cstdio>
#include <cstdlib>
// The JPEG header needs <cstdio> before it.
#include <jpeglib.h>

#include "Text.h"

namespace sandbox::packs {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kBlurSteps = 6;

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

Pattern own(cairo_pattern_t* pattern) {
    return {pattern, cairo_pattern_destroy};
}

Pattern gradientOf(const Paint& paint) {
    if (paint.kind == Paint::Kind::Linear) {
        return own(cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y));
    }
    constexpr double kLeastRadius = 0.01;
    // One unit circle serves for every ellipse; the matrix stretches it.
    Pattern pattern = own(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 1 / std::max(paint.to.x - paint.from.x, kLeastRadius),
                            1 / std::max(paint.to.y - paint.from.y, kLeastRadius));
    // Cairo applies the matrix call made last first, so a point is moved and then scaled. With
    // from (50, 20) and to (90, 40) the radii are 40 and 20, and the point (90, 20) lands on (1,
    // 0), the rim of the circle.
    cairo_matrix_translate(&toUnitCircle, -paint.from.x, -paint.from.y);
    cairo_pattern_set_matrix(pattern.get(), &toUnitCircle);
    return pattern;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) fail("drawing failed: {}", cairo_status_to_string(status));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A surface that could not be created puts its context into an error state too, so this one
    // check covers both.
    check(cairo_status(context_.get()));
    cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface_.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface_.get());
}

Box Canvas::box() const {
    return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

void Canvas::fill(const Path& path, const Paint& paint) {
    setSource(paint);
    trace(path);
    cairo_fill(context_.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double lineWidth) {
    setSource(paint);
    trace(path);
    cairo_set_line_width(context_.get(), lineWidth);
    cairo_stroke(context_.get());
}

void Canvas::blur(const Path& path, Color color, double reach) {
    for (int i = 1; i <= kBlurSteps; ++i) {
        // Thin strokes lie within the wider ones, so the colour builds up towards the outline.
        // With reach 4 and alpha 0.55 the widths run from 1.33 to 8 at alpha 0.09 each, which adds
        // up to about 0.44 in the middle.
        stroke(path, color.alpha(color.a / kBlurSteps), 2 * reach * i / kBlurSteps);
    }
}

void Canvas::erase(const Path& path) {
    // This operator takes away what lies under the path in proportion to the source's alpha; the
    // colour itself plays no part. The default must be put back, or later fills would erase as
    // well.
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, kBlack);
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::draw(const Canvas& picture, Point corner, double scale) {
    transformed(corner, 0, {scale, scale}, [&] {
        // The corner is also the pivot, so scaling leaves it in place.
        cairo_set_source_surface(context_.get(), picture.surface_.get(), corner.x, corner.y);
        cairo_paint(context_.get());
    });
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
    cairo_save(context_.get());
    trace(path);
    cairo_clip(context_.get());
    drawing();
    cairo_restore(context_.get());
}

void Canvas::transformed(Point pivot, double angle, Size scale, const Drawing& drawing) {
    cairo_t* const cr = context_.get();
    cairo_save(cr);
    // Cairo applies these in reverse to a point: to the pivot's origin, scale, turn, back. With
    // pivot (50, 50) and scale {-1, 1}, the point (0, 0) goes to (-50, -50), then (50, -50), and
    // ends at (100, 0).
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale.w, scale.h);
    cairo_translate(cr, -pivot.x, -pivot.y);
    drawing();
    cairo_restore(cr);
}

void Canvas::grouped(const Finish& finish, const Drawing& drawing) {
    // With nothing to apply, the steps go straight to the canvas and need no group.
    if (finish.opacity >= 1 && finish.wash.a <= 0 && !finish.grey) return drawing();
    cairo_t* const cr = context_.get();
    cairo_push_group(cr);
    drawing();
    const Pattern drawn = own(cairo_pop_group(cr));

    // The second group gathers the finish, so opacity acts once on the whole result and
    // overlapping shapes do not show through each other. Popping a group also restores the
    // operator that was set inside it.
    cairo_push_group(cr);
    cairo_set_source(cr, drawn.get());
    cairo_paint(cr);
    // Black has no saturation, so this operator keeps the brightness of the drawing and drops its
    // colour.
    if (finish.grey) {
        // Blending makes the whole group opaque, so the drawing's own alpha is put back afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        setSource(kBlack);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, drawn.get());
        cairo_paint(cr);
    }
    // Atop paints only where the group already has something, so the wash does not spill into
    // transparent parts.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setSource(finish.wash);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, finish.opacity);
}

std::string Canvas::png() const {
    check(cairo_status(context_.get()));
    std::string bytes;
    // Cairo hands over the file in pieces, which are joined in order.
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    check(cairo_surface_write_to_png_stream(surface_.get(), append, &bytes));
    return bytes;
}

std::string Canvas::jpeg() const {
    check(cairo_status(context_.get()));
    // Cairo asks for a flush before its pixels are read directly.
    cairo_surface_flush(surface_.get());
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = static_cast<JDIMENSION>(width());
    encoder.image_height = static_cast<JDIMENSION>(height());
    encoder.input_components = 4;
    // On a little-endian machine an ARGB32 pixel lies in memory as blue, green, red, alpha. The
    // fourth byte is ignored, and as the colours are premultiplied, transparent parts come out as
    // if on black. The defaults set next depend on this colour space.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    JSAMPROW row = cairo_image_surface_get_data(surface_.get());
    // Rows are a stride apart, which may be more than the width times four.
    for (int y = 0; y < height(); ++y, row += cairo_image_surface_get_stride(surface_.get())) {
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The encoder allocates the buffer with malloc and leaves it to the caller to free.
    const std::unique_ptr<unsigned char, decltype(&std::free)> encoded(buffer, std::free);
    return {reinterpret_cast<const char*>(encoded.get()), length};
}

void Canvas::setSource(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.colors.front();
        return cairo_set_source_rgba(context_.get(), color.r, color.g, color.b, color.a);
    }
    const Pattern gradient = gradientOf(paint);
    const auto last = static_cast<double>(paint.colors.size() - 1);
    double index = 0;
    for (const Color color : paint.colors) {
        // Spreads the stops evenly: three colours sit at 0, 0.5 and 1.
        cairo_pattern_add_color_stop_rgba(gradient.get(), index++ / last, color.r, color.g, color.b, color.a);
    }
    // The context takes its own reference, so the local pattern may go out of scope.
    cairo_set_source(context_.get(), gradient.get());
}

void Canvas::trace(const Path& path) {
    cairo_t* const cr = context_.get();
    for (const Path::Step& step : path.steps()) {
        const auto& [first, second, end] = step.points;
        switch (step.verb) {
            case Path::Verb::Move: cairo_move_to(cr, end.x, end.y); break;
            case Path::Verb::Line: cairo_line_to(cr, end.x, end.y); break;
            case Path::Verb::Curve:
                cairo_curve_to(cr, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
            case Path::Verb::Close: cairo_close_path(cr); break;
        }
    }
}

}  // namespace sandbox::packs
