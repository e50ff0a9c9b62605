#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// Every component type, enum, struct, button action and content check of the game, folder by
// folder. The program's start-up calls it once, before the first content file is read; the test
// and benchmark programs call it from their mains.
void RegisterGameContent(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
