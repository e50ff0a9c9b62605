/*
 * Makes live objects from a loaded template or from an existing object, and can place the result.
 * The four overloads lead to two helpers: one hands the template's data to ObjectBuilder, the
 * other drives ObjectCloner. Both apply the placement before FinishConstruction runs the hooks, so
 * Awake already sees the final position and rotation.
 */
#include "engine/assets/Instantiate.h"

#include "ObjectBuilder.h"
#include "ObjectCloner.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Returns null when the template is not ready or yields no root. Faults found while building are
// only logged; the objects are kept, and the first root is returned.
GameObject* Build(const Template& source, Transform* parent, std::optional<ObjectBuilder::Placement> placement) {
    if (!source.IsReady()) {
        if (source.stage() == Template::Stage::Failed)
            Log::Error("template \"" + source.name() + "\" cannot be copied: " + source.Failure());
        else
            Log::Error("template \"" + source.name() + "\" cannot be copied while it is still loading");
        return nullptr;
    }
    std::vector<std::string> errors;
    ObjectBuilder builder(source.Data(), errors);
    std::vector<GameObject*> roots = builder.Build(parent, true, placement);
    for (const std::string& error : errors) Log::Error(error);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* Copy(const GameObject& original, Transform* parent, std::optional<ObjectBuilder::Placement> placement) {
    ObjectCloner cloner;
    GameObject* copy = cloner.Copy(original, parent);
    if (placement) {
        // A placement has no z, so the copy's world z is read back and kept: a copy at z 5 placed
        // at (1, 2) ends at (1, 2, 5).
        float z = copy->transform().position().z;
        copy->transform().SetPosition({placement->position.x, placement->position.y, z});
        copy->transform().SetRotation(placement->rotation);
    }
    cloner.Finish(*copy);
    return copy;
}

}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent) { return Build(source, parent, std::nullopt); }

GameObject* Instantiate(const Template& source, Vec2 position, float rotation, Transform* parent) {
    return Build(source, parent, ObjectBuilder::Placement{position, rotation});
}

GameObject* Instantiate(const GameObject& original, Transform* parent) { return Copy(original, parent, std::nullopt); }

GameObject* Instantiate(const GameObject& original, Vec2 position, float rotation, Transform* parent) {
    return Copy(original, parent, ObjectBuilder::Placement{position, rotation});
}

}  // namespace engine
