#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    return {x, y, std::max(0.0f, std::min(right(), other.right()) - x),
            std::max(0.0f, std::min(top(), other.top()) - y)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.right(), rect.bottom()});
    const Point r = apply(Point{rect.left(), rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
