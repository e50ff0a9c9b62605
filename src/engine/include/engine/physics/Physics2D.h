#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;

// World-wide physics settings and queries. Layers: 32 of them, named, with a
// collision matrix, loaded from the physics layers file (assets/physics/layers.json).
class Physics2D {
public:
    static constexpr int kLayerCount = 32;

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    // Per-pair ignoring between two shapes; ending it lets them touch again from the next step.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // The layer matrix.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bit mask of the layers that `layer` collides with.
    static int GetLayerCollisionMask(int layer);
    static std::string LayerToName(int layer);  // "" for an unnamed or invalid layer
    static int NameToLayer(std::string_view name);  // -1 when unknown
    // Mask of the named layers ("Ground", "Player1Body"); unknown names are left out.
    static int GetMask(const std::vector<std::string>& layerNames);

    // Replaces names and matrix with the file's. On bad data nothing changes and
    // `error` names the file and the entry.
    static bool LoadLayerSettings(const std::string& path, std::string& error);
    // Unity-like defaults: every layer collides with every other, built-in names only.
    static void ResetLayerSettings();

    // Queries (triggers included when queriesHitTriggers). Results are in a stable order.
    static inline bool queriesHitTriggers = true;
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                int layerMask = kAllLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0.0f,
                                                  int layerMask = kAllLayers);
};

}  // namespace engine
