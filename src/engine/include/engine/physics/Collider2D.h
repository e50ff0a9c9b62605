#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody2D;

namespace physics_detail {
struct NativeFixture;
struct NativeBody;
}

// A collision shape. It belongs to the body on its own object or, when that
// object has none, to the nearest body among its parents (compound shapes);
// with no body at all it is a static shape of the scenery.
//
// It takes part in collision only while it is enabled and its object is active
// in the hierarchy: disabling it mid-contact ends the contact (the exit events
// are delivered after the next step). Its layer is its object's layer.
//
// The fields are plain; a change (size, offset, sensor flag, friction) takes
// effect at the next step without ending the current contacts. The object's
// scale scales the shape.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;  // a sensor: reports overlaps, never pushes
    Vec2 offset;             // in the object's local space
    float friction = 0.4f;
    float bounciness = 0.0f;
    float density = 1.0f;    // shares the body's mass among its shapes

    Rigidbody2D* attachedRigidbody() const;
    // World point inside the shape (false while the shape is out of the world).
    bool OverlapPoint(Vec2 worldPoint) const;
    // World-space box around the shape.
    Rect bounds() const;
    bool IsTouching(const Collider2D& other) const;
    bool IsInWorld() const { return !fixtures_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyActiveChanged(bool activeInHierarchy) override;
    void OnTransformChanged() override;
    void OnDestroy() override;

    // The shape in the object's local space (offset applied, scale not).
    struct LocalShape {
        bool circle = false;
        Vec2 center;                  // circle
        float radius = 0.0f;          // circle
        std::vector<Vec2> points;     // polygon outline (box: four corners)
    };
    virtual LocalShape DescribeShape() const = 0;

protected:
    Collider2D() = default;

private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    friend class Physics2D;
    std::vector<physics_detail::NativeFixture*> fixtures_;
    physics_detail::NativeBody* hostBody_ = nullptr;   // the body the fixtures are on
    Rigidbody2D* attached_ = nullptr;                  // null: a static shape of its own
    physics_detail::NativeBody* ownStaticBody_ = nullptr;

    // What the fixtures were built from, to notice changes.
    std::vector<float> builtGeometry_;
    bool builtTrigger_ = false;
    float builtFriction_ = 0.4f;
    float builtBounciness_ = 0.0f;
    float builtDensity_ = 1.0f;
    int builtLayer_ = 0;
    bool dirty_ = true;
    bool queued_ = false;
    int ignoredPairs_ = 0;
    long order_ = 0;
};

}  // namespace engine
