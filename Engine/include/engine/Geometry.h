// Points, sizes, rectangles, colours and affine transforms of the design space (y up).
#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

/// Any arithmetic type, so that layout code can mix whole and fractional numbers without casts.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY)
        : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle given by its lower left corner.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    /// The common area; its size is empty when there is none.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// A collapsed transform has no inverse; the result then maps everything far off the screen.
    Transform inverse() const;
};

inline constexpr Size kDesignSize{640, 960};
inline constexpr Point kScreenCentre = kDesignSize.centre();

/// Anchors, as fractions of a node's size.
inline constexpr Point kLowerLeft{0, 0};
inline constexpr Point kLowerCentre{0.5, 0};
inline constexpr Point kLowerRight{1, 0};
inline constexpr Point kMiddleLeft{0, 0.5};
inline constexpr Point kCentred{0.5, 0.5};
inline constexpr Point kMiddleRight{1, 0.5};
inline constexpr Point kUpperLeft{0, 1};
inline constexpr Point kUpperCentre{0.5, 1};
inline constexpr Point kUpperRight{1, 1};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
