#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation (degrees about the view axis) and scale relative to the
// parent. World values are derived. Every object has exactly one, first among
// its components. The z of positions orders drawing only.
class Transform final : public Component {
public:
    Transform() = default;
    const char* TypeName() const override { return "Transform"; }

    // Local values.
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 scale);

    // World values.
    Vec3 position() const;
    float rotation() const;     // degrees
    Vec3 lossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);
    // Both at once (what the physics writes back after a step).
    void SetPositionAndRotation(Vec2 position, float degrees);

    // Directions of the local axes in world space.
    Vec2 right() const;
    Vec2 up() const;
    void Translate(Vec2 delta) { SetPosition(position() + Vec3(delta)); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const;    // rotation only
    Vec2 InverseTransformDirection(Vec2 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; keeps the world position, rotation and scale when worldPositionStays.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* Find(std::string_view childPath) const;  // "a/b" below this transform
    Transform* root();
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* other) const;

    // Change counter of the world pose, for caches (bodies, sprites).
    unsigned version() const { return version_; }

private:
    struct Affine {
        float a, b, c, d;  // 2x2 linear part (rotation * scale), column major: (a,b) is x axis
        float tx, ty;
    };
    const Affine& World() const;
    void MarkDirty();
    void NotifyChanged();

    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_{1, 0, 0, 1, 0, 0};
    mutable float worldRotation_ = 0.0f;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable bool dirty_ = true;
    unsigned version_ = 0;
    friend class GameObject;
    friend class Runtime;
};

}  // namespace engine
