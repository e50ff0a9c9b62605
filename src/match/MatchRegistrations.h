#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The match's component types, enums, structs and button actions, for the content files; also
// puts the match's referee in place, which answers what fighters and weapons report.
void RegisterMatchComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
