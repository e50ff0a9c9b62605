#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The fighters' component types, enums and structs, for the content files.
void RegisterFighterComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
