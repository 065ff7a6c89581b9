#pragma once
// Where an object sits: local position, Euler rotation (degrees) and scale relative to its parent.
// UI objects also carry a rectangle laid out against the parent's rectangle (anchors, pivot,
// anchored position, size delta). World space is screen pixels, origin bottom-left, y up.
#include "engine/math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    // Local placement.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // Turns by `degrees` about each local axis (z, then x, then y), in the local frame.
    void Rotate(Vec3 degrees);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().TransformPoint(world); }

    // Rectangle layout (UI objects).
    bool isRect = false;
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    // The rectangle's size in local units, and its corners (local frame) from bottom-left.
    Vec2 rectSize() const;
    Vec2 rectMin() const;  // local coordinates of the bottom-left corner

    // Called when a parent moves or resizes: cached world matrices below are stale.
    void MarkDirty();
    // The same, unconditionally (after a change of parent).
    void Invalidate();

private:
    Vec2 AnchorReference() const;  // where the anchored position is measured from, parent-local

    GameObject& owner_;
    Vec3 position_;                 // non-rect objects: local position
    Vec3 euler_;
    Vec3 scale_{1, 1, 1};
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_, sizeDelta_{100, 100};
    mutable Mat4 world_;
    mutable bool dirty_ = true;
};

}  // namespace engine
