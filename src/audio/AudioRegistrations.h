#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tumblekin {

// The sound and music component types, structs and button actions, for the content files.
void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace Tumblekin
