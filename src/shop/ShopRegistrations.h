#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The shop's component types, enums, structs and button actions, for the content files.
void RegisterShopComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
