#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PreparedFile.h"

namespace engine {

class GameObject;
class Transform;

// Builds live objects from a prepared file: objects and components first (no
// hook runs), then every field, then the references once every object exists,
// and only then the hooks (FinishConstruction), so Awake sees a complete tree.
class ObjectBuilder {
public:
    struct Placement {
        Vec2 position;
        float rotation = 0.0f;
    };

    // Faults found while building (a component reference to an object without that
    // component) are appended to `errors`; the field then stays empty.
    ObjectBuilder(const PreparedFile& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    // Every object of the file under `parent`; returns the roots. With runHooks false the
    // objects stay under construction (the asset check builds and removes them so).
    std::vector<GameObject*> Build(Transform* parent, bool runHooks, std::optional<Placement> rootPlacement = {});

private:
    struct PendingReference {
        void* address;
        const PreparedValue* value;
    };
    void SetValue(const PreparedValue& value, void* address);
    void ResolveReferences();

    const PreparedFile& file_;
    std::vector<std::string>& errors_;
    std::vector<GameObject*> built_;
    std::vector<PendingReference> references_;
};

}  // namespace engine
