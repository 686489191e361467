/*
 * Holds the rectangle and transform operations that work through edges, corners or a determinant,
 * and leaves their inputs unchanged.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& r) const {
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    // Rectangles that merely touch get past this: x ranges 0 to 10 and 10 to 20 give x 10 with
    // width 0.
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Empty rectangles count too: a default Rect joined with {5, 5, 2, 2} gives {0, 0, 7, 7}.
Rect Rect::unionWith(const Rect& r) const {
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) {
        // A collapsed map (a scale of 0 somewhere) has no inverse: every point maps to NaN, which no rectangle
        // contains.
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    float k = 1.0f / det;
    // A scale of 2 with tx 6 has determinant 4 and inverts to a scale of 0.5 with tx -3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::apply(const Rect& r) const {
    // A rotation can make any corner the outermost, so all four are mapped.
    Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                 apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
