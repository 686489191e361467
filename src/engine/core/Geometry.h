/*
 * Small float value types for 2D points, sizes, rectangles and affine maps, passed and returned by
 * value. Rect is built from a Vec2 and a Size and derives its far edges and centre on demand, so
 * there is nothing to keep in step when a field changes. AffineTransform maps points, directions
 * and whole rectangles, and chains with other transforms by multiplication. Angles are in radians
 * unless converted with the helpers at the end.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares floats exactly, without tolerance, so results reached by different arithmetic may
    // differ.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector with y pointing up: (1, 0) cross (0,
    // 1) is 1.
    float cross(Vec2 o) const { return x * o.y - y * o.x; }
    Vec2 normalized() const {
        float l = length();
        // A zero vector has no direction and comes back as zero, which avoids dividing by 0.
        return l > 0 ? *this / l : Vec2{};
    }
    // Angle from the x axis, in radians, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    bool isZero() const { return x == 0 && y == 0; }
    // t isn't clamped: from (0, 0) to (10, 0), a t of 1.5 gives (15, 0).
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit, like the conversion back, so a point is never silently taken for a size.
    constexpr explicit Size(Vec2 v) : width(v.x), height(v.y) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr explicit operator Vec2() const { return {width, height}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {getMidX(), getMidY()}; }

    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates it, so rectangles sharing just an edge or a
        // corner do intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect intersection(const Rect& r) const;
    Rect unionWith(const Rect& r) const;
    // Negative sizes count as empty as well. Two rectangles that only touch satisfy
    // intersectsRect, yet their intersection is empty.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    // The defaults leave points unchanged. (a, b) is where the x axis goes and (c, d) where the y
    // axis goes, so {0, 1, -1, 0, 0, 0} turns (1, 0) into (0, 1). Brace initialisers here rely on
    // this field order.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Maps a direction: the translation is left out.
    constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after other: apply other first, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        // Order matters: translation(10, 0) times a scale of 2 sends (1, 0) to (12, 0), while the
        // scale times that translation sends it to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverse() const;
    Rect apply(const Rect& r) const;  // bounding box of the mapped rectangle
    constexpr bool operator==(const AffineTransform&) const = default;
};

inline float degreesToRadians(float degrees) {
    return degrees * 0.01745329252f;
}
inline float radiansToDegrees(float radians) {
    return radians * 57.29577951f;
}

}  // namespace engine
