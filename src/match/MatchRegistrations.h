#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The match's component types, enums, structs and button actions, for the content files.
void RegisterMatchComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
