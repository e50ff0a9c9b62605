/*
 * Keeps a tree of 2D transforms whose local position, rotation and scale are the source of truth,
 * with the world matrix, rotation and scale cached beside them. Setters change local values and
 * mark the whole subtree dirty; the next world read rebuilds what it needs, parents first.
 * World-space setters convert through the parent and store local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

const Transform::Affine& Transform::World() const {
    if (!dirty_) return world_;
    float radians = localRotation_ * Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    // Columns are the scaled local axes: 90 degrees with scale (2, 1) gives a=0, b=2, c=-1, d=0,
    // so point (1, 0) lands 2 above the origin.
    Affine local{c * localScale_.x, s * localScale_.x, -s * localScale_.y, c * localScale_.y, localPosition_.x,
                 localPosition_.y};
    if (parent_) {
        const Affine& p = parent_->World();
        world_ = {p.a * local.a + p.c * local.b,       p.b * local.a + p.d * local.b,
                  p.a * local.c + p.c * local.d,       p.b * local.c + p.d * local.d,
                  p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
        // Rotations add up whatever the scales (a mirrored parent flips drawing, not angles).
        worldRotation_ = parent_->rotation() + localRotation_;
        Vec3 ps = parent_->lossyScale();
        worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    return world_;
}

Vec3 Transform::position() const {
    const Affine& w = World();
    // Depth stays outside the matrix: it adds up along the ancestors, untouched by their scale or
    // rotation.
    float z = localPosition_.z + (parent_ ? parent_->position().z : 0.0f);
    return {w.tx, w.ty, z};
}

float Transform::rotation() const {
    World();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    World();
    return worldScale_;
}

void Transform::SetPosition(Vec3 position) {
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    Vec2 local = parent_->InverseTransformPoint(position.xy());
    SetLocalPosition({local.x, local.y, position.z - parent_->position().z});
}

// Under a parent turned 30 degrees, asking for 90 stores 60.
void Transform::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

// Changes both values with a single MarkDirty, so listeners are notified once and never see a
// half-applied pose. Local z is kept.
void Transform::SetPositionAndRotation(Vec2 position, float degrees) {
    if (parent_) {
        Vec2 local = parent_->InverseTransformPoint(position);
        localPosition_ = {local.x, local.y, localPosition_.z};
        localRotation_ = degrees - parent_->rotation();
    } else {
        localPosition_ = {position.x, position.y, localPosition_.z};
        localRotation_ = degrees;
    }
    MarkDirty();
}

Vec2 Transform::right() const { return Vec2::FromAngle(rotation()); }
Vec2 Transform::up() const { return Vec2::FromAngle(rotation() + 90.0f); }

Vec2 Transform::TransformPoint(Vec2 p) const {
    const Affine& w = World();
    return {w.a * p.x + w.c * p.y + w.tx, w.b * p.x + w.d * p.y + w.ty};
}

Vec2 Transform::InverseTransformPoint(Vec2 p) const {
    const Affine& w = World();
    float det = w.a * w.d - w.b * w.c;
    // A parent scaled to zero on an axis cannot be inverted, so a default Vec2 comes back instead
    // of a division by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    float x = p.x - w.tx, y = p.y - w.ty;
    return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det};
}

// Directions only rotate; scale, mirroring and position do not affect them.
Vec2 Transform::TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }
Vec2 Transform::InverseTransformDirection(Vec2 world) const { return world.Rotated(-rotation()); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Attaching to itself or to a descendant would close a loop and make the parent walks endless,
    // so such calls are ignored.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose must be read before relinking, while the old parent still defines it.
    Vec3 worldPosition = position();
    float worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        dirty_ = true;
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 becomes local 3; with a parent scale near zero
        // the world value is kept as the local one.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)});
    }
    MarkDirty();
    GameObject& object = gameObject();
    Runtime::Get().ParentChanged(&object);
    if (object.inScene_ && !object.constructing_)
        object.RefreshActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (head.size() == path.size()) return child;
        // A failed branch does not end the search: with two children named "a", "a/b" is also
        // tried under the second.
        if (Transform* found = child->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::MarkDirty() {
    // Set before the recursion, since a child's listener may read its world pose and must not pull
    // a stale matrix from here.
    dirty_ = true;
    ++version_;
    for (Transform* child : children_) child->MarkDirty();
    NotifyChanged();
}

void Transform::NotifyChanged() {
    for (auto& component : gameObject().Components())
        if (component.get() != this) component->OnTransformChanged();
}

}  // namespace engine
