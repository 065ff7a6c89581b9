/*
 * Builds and combines 4x4 affine matrices for column vectors, with the translation in the last
 * column, so a * b applies b first. Angles come in and go out in degrees. Rotate and
 * EulerFromRotation share the order Ry * Rx * Rz and must change together.
 */
#include "engine/math.h"

#include <numbers>

namespace engine {

static float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
static float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Exact for multiples of 90 degrees, so half turns give clean mirrors.
static void SinCos(float degrees, float& s, float& c) {
    // fmod keeps the sign, so -90 is lifted to 270 and meets the exact cases below; sine and
    // cosine of a rounded pi would leave tiny non-zero values.
    float k = std::fmod(degrees, 360.0f);
    if (k < 0) k += 360.0f;
    if (k == 0) { s = 0; c = 1; return; }
    if (k == 90) { s = 1; c = 0; return; }
    if (k == 180) { s = 0; c = -1; return; }
    if (k == 270) { s = -1; c = 0; return; }
    s = std::sin(Radians(k));
    c = std::cos(Radians(k));
}

Mat4 Mat4::Rotate(Vec3 e) {
    float sx, cx, sy, cy, sz, cz;
    SinCos(e.x, sx, cx);
    SinCos(e.y, sy, cy);
    SinCos(e.z, sz, cz);
    Mat4 rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
    return ry * rx * rz;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // No inverse exists, for example with a scale of 0 on one axis; the caller gets a
    // default-constructed matrix and no error.
    if (det == 0) return r;
    const float k = 1.0f / det;
    r.m[0][0] = A * k;
    r.m[0][1] = -(b * i - c * h) * k;
    r.m[0][2] = (b * f - c * e) * k;
    r.m[1][0] = B * k;
    r.m[1][1] = (a * i - c * g) * k;
    r.m[1][2] = -(a * f - c * d) * k;
    r.m[2][0] = C * k;
    r.m[2][1] = -(a * h - b * g) * k;
    r.m[2][2] = (a * e - b * d) * k;
    // The offset must be undone after the 3x3 part, hence the minus: scale 2 with offset 6 inverts
    // to scale 0.5 with offset -3.
    Vec3 t = r.TransformVector({m[0][3], m[1][3], m[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

Vec3 EulerFromRotation(const Mat4& r) {
    // R = Ry * Rx * Rz: r[1][2] = -sin(x).
    float sx = -r.m[1][2];
    // Rounding can push the sine just past 1, where asin returns NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        // Both arguments carry the same factor cos(x), which atan2 cancels.
        y = std::atan2(r.m[0][2], r.m[2][2]);
        z = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and only their combination is
        // known, so y takes all of it: 90, 50, 20 comes back as 90, 30, 0.
        y = std::atan2(-r.m[2][0], r.m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(Degrees(x)), wrap(Degrees(y)), wrap(Degrees(z))};
}

}  // namespace engine
