#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

/// A point or a displacement in pixels; y grows downward.
struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(double k) { return *this = *this * k; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
};

constexpr double radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

constexpr double degrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

inline double distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// The displacement of a given length in a direction (degrees counter-clockwise on screen, 0 to the right).
inline Vec2 polar(double length, double direction) {
    return {length * std::cos(radians(direction)), -length * std::sin(radians(direction))};
}

/// The direction from one point to another, from 0 up to 360 degrees counter-clockwise on screen.
inline double direction(Vec2 from, Vec2 to) {
    const double angle = degrees(std::atan2(from.y - to.y, to.x - from.x));
    return angle < 0 ? angle + 360 : angle;
}

/// An upright rectangle.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect around(Vec2 centre, double half_width, double half_height) {
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect scaled(double k) const { return {left * k, top * k, right * k, bottom * k}; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    /// A point on an edge is outside.
    constexpr bool contains(Vec2 p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
    constexpr bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    constexpr Vec2 clamp(Vec2 p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// The shortest distance between two boxes; 0 when they overlap.
inline double gap(const Rect& a, const Rect& b) {
    return Vec2{std::max({0.0, a.left - b.right, b.left - a.right}),
                std::max({0.0, a.top - b.bottom, b.top - a.bottom})}
        .length();
}

}  // namespace tw
