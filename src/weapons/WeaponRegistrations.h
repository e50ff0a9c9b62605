#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The weapons' component types, enums, structs and button actions, for the content files.
void RegisterWeaponComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
