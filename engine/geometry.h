#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

/// A point or a displacement. The origin is at the bottom left.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  double length() const { return std::hypot(x, y); }
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box, edges included. One without area intersects a box around it but contains no point.
struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

  constexpr double left() const { return origin.x; }
  constexpr double right() const { return origin.x + size.width; }
  constexpr double bottom() const { return origin.y; }
  constexpr double top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }
  constexpr bool operator==(const Rect&) const = default;

  constexpr bool contains(Vec2 point) const {
    return size.width > 0 && size.height > 0 && intersects({point, {}});
  }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  /// What the two boxes share; it has no area if they do not overlap.
  constexpr Rect within(const Rect& other) const {
    const Vec2 low = other.clamp(origin);
    const Vec2 high = other.clamp({right(), top()});
    return {low, {high.x - low.x, high.y - low.y}};
  }
  /// The point of the box that is nearest to `point`.
  constexpr Vec2 clamp(Vec2 point) const {
    return {std::clamp(point.x, left(), right()), std::clamp(point.y, bottom(), top())};
  }
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T blend(T from, T to, double share) {
  return share == 1 ? to : from + (to - from) * share;
}

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales and turns (clockwise) about `pivot`, then puts the pivot at `position`.
  static Transform placing(Vec2 pivot, Vec2 position, double degrees, Vec2 scale) {
    const double cosine = degrees == 0 ? 1 : std::cos(radians(degrees));
    const double sine = degrees == 0 ? 0 : std::sin(radians(degrees));
    Transform result{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
    result.origin = position - result.direction(pivot);
    return result;
  }

  constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }

  /// The smallest axis-aligned box around the mapped box.
  Rect operator()(const Rect& box) const {
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    return Rect::around((*this)(box.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
  }

  /// Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  /// The point that maps to `point`; none if the map flattens the plane.
  constexpr std::optional<Vec2> undo(Vec2 point) const {
    const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return std::nullopt;
    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                (offset.y * xAxis.x - offset.x * xAxis.y) / area};
  }
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  constexpr bool operator==(const Colour&) const = default;
};

}  // namespace engine
