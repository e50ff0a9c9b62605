#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The tweens', counters' and effects' component types, enums, structs and button actions.
void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
