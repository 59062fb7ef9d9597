/*
 * Float vectors and a 2D affine transform, plain values whose operations return new results. A
 * transform is built from a move, a turn and a scale, chained by multiplication, then applied to
 * points or undone through its inverse.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves: with t (10, 0), rotDeg 90 and s (2, 1) the point (1,
  // 0) goes to (2, 0), (0, 2) and finally (10, 2).
  static Affine trs(Vec2 t, float rotDeg, Vec2 s) {
    float r = rotDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The right-hand operand acts first: (p * q).apply(v) equals p.apply(q.apply(v)), so the order
  // of the factors matters.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine inverse() const {
    float det = a * d - b * c;
    // A zero scale flattens the plane and cannot be undone; the all-zero result sends points to
    // (0, 0) instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  float scaleX() const { return std::sqrt(a * a + b * b); }
  float scaleY() const { return std::sqrt(c * c + d * d); }
  float rotationDeg() const { return std::atan2(b, a) / kDegToRad; }
  // A negative determinant means one axis is flipped; flipping both is only a half turn.
  bool mirrored() const { return a * d - b * c < 0; }
};

}  // namespace engine
