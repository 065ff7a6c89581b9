/*
 * Works out where an object is from its own local values and its parent's transform, with rects
 * laid out inside the parent's rect. Setters store a value and mark this transform and its
 * descendants dirty; localToWorld rebuilds the cached matrix on the next read, ancestors first.
 * Rect sizes and anchor points are not cached but computed up the parent chain on each call.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// The point in the parent's space from which the anchored position is measured: the pivot's place
// within the anchor box. For a parent 200 wide with pivot 0.5, rectMin is -100, so both anchors at
// 1 give x = -100 + 200 * 1 = 100. Without a rect parent it is the origin.
Vec2 Transform::AnchorReference() const {
    Transform* p = parent();
    if (!p || !p->isRect) return {};
    Vec2 size = p->rectSize(), min = p->rectMin();
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {min.x + size.x * a.x, min.y + size.y * a.y};
}

Vec3 Transform::localPosition() const {
    if (!isRect) return position_;
    Vec2 ref = AnchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
    if (isRect) {
        // The reverse of localPosition: with the reference at x = 100, a position of 90 is stored
        // as an anchored -10. Of position_, a rect reads back only z.
        Vec2 ref = AnchorReference();
        anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    }
    position_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    euler_ = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    scale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        // A point is scaled first, then rotated, then moved, so the scale acts along the object's
        // own axes.
        Mat4 local = Mat4::Translate(localPosition()) * Mat4::Rotate(euler_) * Mat4::Scale(scale_);
        Transform* p = parent();
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return localToWorld().TransformPoint({}); }

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// The rotation part of a matrix with its scale taken out.
static Mat4 RotationOf(const Mat4& m) {
    Mat4 r;
    for (int c = 0; c < 3; ++c) {
        // Each column is one axis, and its length is the scale along it: (0, 2, 0) becomes (0, 1,
        // 0). An axis scaled to zero has no direction left, so the identity's is used instead of
        // dividing by zero.
        float len = std::sqrt(m.m[0][c] * m.m[0][c] + m.m[1][c] * m.m[1][c] + m.m[2][c] * m.m[2][c]);
        for (int row = 0; row < 3; ++row) r.m[row][c] = len > 0 ? m.m[row][c] / len : (row == c ? 1.f : 0.f);
    }
    return r;
}

Vec3 Transform::eulerAngles() const { return EulerFromRotation(RotationOf(localToWorld())); }

void Transform::SetEulerAngles(Vec3 world) {
    Transform* p = parent();
    if (!p) return SetLocalEulerAngles(world);
    // local = inverse(parent rotation) * world rotation; a rotation's inverse is its transpose.
    Mat4 pr = RotationOf(p->localToWorld()), inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) inv.m[i][j] = pr.m[j][i];
    Mat4 local = inv * Mat4::Rotate(world);
    // Keep exact angles when the parent is unrotated, so 180-degree turns stay exact.
    bool parentUnrotated = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(pr.m[i][j] - (i == j ? 1.f : 0.f)) > 1e-6f) parentUnrotated = false;
    SetLocalEulerAngles(parentUnrotated ? world : EulerFromRotation(local));
}

void Transform::Rotate(Vec3 degrees) {
    // Multiplying on the right turns the object about its own axes, not its parent's.
    Mat4 r = Mat4::Rotate(euler_) * Mat4::Rotate(degrees);
    SetLocalEulerAngles(EulerFromRotation(r));
}

// The anchored position and size delta stay as they are, so changing the anchors can move and
// resize the rect.
void Transform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirty();
}

void Transform::SetPivot(Vec2 p) {
    pivot_ = p;
    MarkDirty();
}

void Transform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    MarkDirty();
}

void Transform::SetSizeDelta(Vec2 s) {
    sizeDelta_ = s;
    MarkDirty();
}

// The anchors take a share of the parent's size and the delta is added: parent width 200, anchors
// 0.25 to 0.75 and delta 10 give 110. When the anchors coincide, the delta alone is the size.
Vec2 Transform::rectSize() const {
    Transform* p = parent();
    Vec2 parentSize = (p && p->isRect) ? p->rectSize() : Vec2{};
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 Transform::rectMin() const {
    Vec2 s = rectSize();
    return {-s.x * pivot_.x, -s.y * pivot_.y};
}

// A dirty transform always has dirty descendants (reading a child cleans its parents first),
// so marking stops at what is dirty already and repeated sets stay cheap.
void Transform::MarkDirty() {
    if (dirty_) return;
    Invalidate();
}

// Unlike MarkDirty, this goes on to the children even if this transform is dirty already; below
// them, marking stops as usual.
void Transform::Invalidate() {
    dirty_ = true;
    for (auto& child : owner_.children()) child->transform().MarkDirty();
}

}  // namespace engine
