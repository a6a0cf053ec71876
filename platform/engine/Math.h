// Vector, quaternion and colour value types of the platform. Angles are degrees,
// Y is up, and rotations built from Euler angles apply Z, then X, then Y.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Provides small float value types and the scalar helpers they share. Vec3 supplies the axes and
// cross products that Quat builds on, and degrees become radians only around the trigonometric
// calls. Quat's products, rotation of vectors and Inverse assume unit length and do not check it.
// Normalizing a near-zero value gives a fixed fallback instead of dividing: the zero vector, or
// Identity for a quaternion.
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Length at or below which vectors count as having no direction; Quat::Normalized uses it too.
inline constexpr float kEpsilon = 1e-5f;

inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 rather than a division by zero. The ends may descend: InverseLerp(10, 0, 2.5)
// is -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: from 2 towards 10 by 3 gives 5, 8, then
    // 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of its dividend, so d lies within (-360, 360) and one correction is
    // enough. From 350 to 10, -340 becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// Floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. Clamp catches
// rounding just outside the range. The length must be positive, since it is a divisor.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec2 Normalized() const {
        float m = Magnitude();
        return m > kEpsilon ? *this / m : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison; use Approximately for the engine's tolerant equality.
    constexpr bool operator==(const Vec3&) const = default;

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec3 Normalized() const {
        float m = Magnitude();
        // The zero result is exact, so callers such as LookRotation can detect a missing direction
        // by comparing SqrMagnitude() with 0.
        return m > kEpsilon ? *this / m : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }

    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order sets the sign: Cross(Up, Forward) is Right, and swapping them gives Left.
    // LookRotation depends on this order.
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float m = d.Magnitude();
        // The zero test matters only for a negative maxDelta, which moves away from the target and
        // would otherwise divide by zero here.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vec3 ClampMagnitude(Vec3 v, float maxLength) {
        float m = v.Magnitude();
        return m > maxLength && m > 0.0f ? v / m * maxLength : v;
    }
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
        // Dividing by the squared length lets the normal have any usable length. For v = (1, 2, 3)
        // and normal (0, 2, 0), both n and the dot product are 4, leaving (1, 0, 3).
        float n = Dot(normal, normal);
        return n < 1e-12f ? v : v - normal * (Dot(v, normal) / n);
    }
    // Unsigned angle in degrees; 0 for a degenerate pair.
    static float Angle(Vec3 a, Vec3 b) {
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN; hence the clamp.
        return std::acos(Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
    }
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
        float a = Angle(from, to);
        // The sign tells on which side of the axis the turn goes: Forward to Right about Up is
        // +90, Right to Forward is -90.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    // The engine's tolerant equality: squared distance below 1e-5 squared.
    static bool Approximately(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
};

inline Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Quat {
    // With w at 1, a default quaternion is Identity, not an invalid all-zero one.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }

    // The right operand acts first: (a * b) * v equals a * (b * v). The product is not
    // renormalized.
    Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        // Equals q * v * inverse(q) for a unit q, using two cross products. For 90 degrees about
        // Up applied to Forward, t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last term adds
        // (0, 0, -1), giving Right.
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }

    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quat Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        return m < kEpsilon ? Identity() : Quat{x / m, y / m, z / m, w / m};
    }
    // The conjugate, which is the inverse only at unit length.
    Quat Inverse() const { return Quat{-x, -y, -z, w}; }

    static Quat AngleAxis(float degrees, Vec3 axis) {
        // The axis may have any length above kEpsilon; a shorter one becomes zero and contributes
        // no direction.
        Vec3 n = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Z first, then X, then Y (in world terms: q = Y * X * Z).
    static Quat Euler(float ex, float ey, float ez) {
        return AngleAxis(ey, Vec3::Up()) * AngleAxis(ex, Vec3::Right()) * AngleAxis(ez, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in [0, 360) that Euler() turns back into this rotation.
    Vec3 EulerAngles() const {
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            if (a < 0.0f) a += 360.0f;
            return a < 360.0f ? a : 0.0f;  // a tiny negative angle rounds up to 360
        };
        float sinX = 2.0f * (w * x - y * z);
        float ex, ey, ez;
        // Near a pitch of 90 degrees, Y and Z turn about the same line and cannot be told apart,
        // so Z is set to 0 and Y takes the whole turn: Euler(90, 30, 10) reads back as about (90,
        // 20, 0). The threshold snaps pitches within roughly 0.8 degrees of vertical.
        if (std::fabs(sinX) >= 0.9999f) {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg * -1.0f;
            ez = 0.0f;
        } else {
            ex = std::asin(Clamp(sinX, -1.0f, 1.0f)) * kRad2Deg;
            // Y comes from the x and z of the rotated forward, Z from the heights of the rotated
            // right and up. Both pairs carry a factor cos(ex), positive in this branch, which
            // atan2 cancels.
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
        }
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    static Quat FromToRotation(Vec3 from, Vec3 to);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    static Quat Lerp(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Angle(Quat a, Quat b) {
        // The absolute value treats q and -q as one rotation, so the result never exceeds 180
        // degrees.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // Rotations closer than about 0.16 degrees count as equal, and RotateTowards then returns
        // its target exactly.
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        t = Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so fading from it also brightens: halfway to White is 0.5 in each
    // channel, not white at half alpha.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace engine
