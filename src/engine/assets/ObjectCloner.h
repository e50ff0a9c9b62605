#pragma once

#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

class GameObject;
class Transform;

// Copies a live object tree through the registered fields. References that point
// into the copied tree are moved to the matching copy; the rest are kept.
class ObjectCloner {
public:
    // The copy is built under construction; its hooks run when Finish is called.
    GameObject* Copy(const GameObject& original, Transform* parent);
    void Finish(GameObject& copyRoot);

private:
    struct PendingReference {
        const TypeInfo* type;
        const void* from;
        void* to;
    };
    GameObject* CopyObject(const GameObject& original, Transform* parent);
    void CopyValue(const TypeInfo& type, const void* from, void* to);
    void RemapReferences();

    std::unordered_map<const GameObject*, GameObject*> copies_;
    std::vector<PendingReference> references_;
};

}  // namespace engine
