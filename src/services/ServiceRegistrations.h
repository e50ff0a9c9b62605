#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The platform services' component types, for the content files.
void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
