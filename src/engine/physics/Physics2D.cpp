/*
 * Gives game code its static access to gravity, layer rules and spatial queries, all working on
 * the one shared world. Ray and overlap queries first sync pending component changes into Box2D,
 * gather candidate fixtures through a callback, filter them by layer mask and trigger setting, and
 * then order them so that the result does not depend on the order in which Box2D reports them.
 * Changes to the layer rules end in a refilter, because existing contacts would otherwise keep the
 * old decision.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {

PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }

// Bit n of the mask stands for layer n; the unsigned cast lets a mask such as -1 shift in zeros.
// This reads the object's current layer, while contact filtering uses the one recorded at the last
// sync.
bool InMask(int layerMask, const Collider2D& collider) {
    return (static_cast<uint32_t>(layerMask) >> (collider.gameObject().layer() & 31)) & 1u;
}

bool Accepts(b2Fixture* fixture, int layerMask) {
    auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
    if (!collider || !InMask(layerMask, *collider)) return false;
    return Physics2D::queriesHitTriggers || !fixture->IsSensor();
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Every shape of the mask that overlaps `shape`, in the order the shapes were made.
std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& where, int layerMask) {
    // Must come before the query: syncing can create, move or destroy the fixtures that the query
    // looks through.
    World().Sync();
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            // Returning true keeps the query going to the last candidate.
            return true;
        }
    } query;
    World().world().QueryAABB(&query, box);
    std::vector<Collider2D*> result;
    for (b2Fixture* fixture : query.found) {
        if (!Accepts(fixture, layerMask)) continue;
        // The query compares bounding boxes, which can overlap where the shapes do not, so the
        // exact test decides.
        if (!b2TestOverlap(&shape, 0, fixture->GetShape(), 0, where, fixture->GetBody()->GetTransform())) continue;
        Collider2D* collider = ColliderOf(fixture);
        // A collider can consist of several fixtures and is listed once however many of them
        // overlap.
        if (std::find(result.begin(), result.end(), collider) == result.end()) result.push_back(collider);
    }
    std::sort(result.begin(), result.end(), [](const Collider2D* a, const Collider2D* b) { return PhysicsWorldImpl::OrderOf(*a) < PhysicsWorldImpl::OrderOf(*b); });
    return result;
}

}  // namespace

Vec2 Physics2D::gravity() { return FromB2(World().world().GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) { World().world().SetGravity(ToB2(gravity)); }

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { World().SetIgnored(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) { return World().IsIgnored(a, b); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
    // The pair is already in the wanted state when both sides are equal: ignore true and Collides
    // false give false on each side. Returning here spares a refilter of the whole world.
    if (World().layers().Collides(layerA, layerB) == !ignore) return;
    World().layers().SetCollides(layerA, layerB, !ignore);
    World().RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !World().layers().Collides(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return static_cast<int>(World().layers().Mask(layer));
}

std::string Physics2D::LayerToName(int layer) { return World().layers().Name(layer); }
int Physics2D::NameToLayer(std::string_view name) { return World().layers().Find(name); }

int Physics2D::GetMask(const std::vector<std::string>& layerNames) {
    // Names that are not found add no bit. Layers 8 and 10 give 0x100 | 0x400 = 0x500.
    uint32_t mask = 0;
    for (const std::string& name : layerNames)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

bool Physics2D::LoadLayerSettings(const std::string& path, std::string& error) {
    if (!World().layers().Load(path, error)) return false;
    World().RefilterAll();
    return true;
}

void Physics2D::ResetLayerSettings() {
    World().layers().Reset();
    World().RefilterAll();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    World().Sync();
    std::vector<RaycastHit2D> hits;
    Vec2 unit = direction.Normalized();
    if (unit.SqrLength() == 0.0f) return hits;
    // Box2D needs a finite ray; farther than any arena.
    float length = std::isfinite(distance) ? distance : 1.0e4f;
    // Box2D needs a ray with some length, so a zero or negative distance ends here without hits.
    if (length <= 0.0f) return hits;
    struct Cast : b2RayCastCallback {
        int mask;
        float length;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            // -1 makes Box2D go on as if this fixture were not there, without shortening the ray.
            if (!Accepts(fixture, mask)) return -1.0f;
            RaycastHit2D hit;
            hit.collider = ColliderOf(fixture);
            hit.rigidbody = hit.collider->attachedRigidbody();
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            hit.fraction = fraction;
            // The fraction runs from 0 at the origin to 1 at the end of the ray, so 0.25 of a 20
            // unit ray is a distance of 5.
            hit.distance = fraction * length;
            hits->push_back(hit);
            return 1.0f;  // keep going: all hits, sorted afterwards
        }
    } cast;
    cast.mask = layerMask;
    cast.length = length;
    cast.hits = &hits;
    World().world().RayCast(&cast, ToB2(origin), ToB2(origin + unit * length));
    // Box2D reports hits in no fixed order. Equal fractions are settled by the colliders' order
    // numbers.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->order_ < b.collider->order_;
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    World().Sync();
    b2AABB box;
    box.lowerBound = ToB2(point);
    box.upperBound = ToB2(point);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } query;
    World().world().QueryAABB(&query, box);
    // Where several colliders cover the point, the lowest order number wins.
    Collider2D* best = nullptr;
    for (b2Fixture* fixture : query.found) {
        if (!Accepts(fixture, layerMask) || !fixture->TestPoint(ToB2(point))) continue;
        Collider2D* collider = ColliderOf(fixture);
        if (!best || collider->order_ < best->order_) best = collider;
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    b2CircleShape circle;
    // A negative radius is treated as 0, which tests a single point.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform where(ToB2(center), b2Rot(0.0f));
    return Overlapping(circle, where, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, int layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half extents. The lower bound keeps the polygon from having no area: a size
    // of (2, 0) becomes half extents of 1 and 0.005.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 0.005f), std::max(std::fabs(size.y) * 0.5f, 0.005f));
    b2Transform where(ToB2(center), b2Rot(angleDegrees * Mathf::Deg2Rad));
    return Overlapping(box, where, layerMask);
}

}  // namespace engine
