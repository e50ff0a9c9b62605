#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    // Never destroyed: renderers still unregister while the runtime tears down at exit.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}
unsigned long gNextCreationIndex = 1;
}  // namespace

Renderer::Renderer() : creationIndex_(gNextCreationIndex++), registrySlot_(Registry().size()) {
    Registry().push_back(this);
}

// Each renderer knows its slot, so unloading a scene of thousands of sprites stays linear.
Renderer::~Renderer() {
    auto& renderers = Registry();
    // Order in the registry does not matter: drawing sorts by creationIndex.
    if (registrySlot_ >= renderers.size() || renderers[registrySlot_] != this) return;
    renderers[registrySlot_] = renderers.back();
    renderers[registrySlot_]->registrySlot_ = registrySlot_;
    renderers.pop_back();
}

void Renderer::SetSortingLayerName(const std::string& name) {
    SortingLayer layer;
    if (SortingLayerFromName(name, layer)) {
        sortingLayer = layer;
        return;
    }
    Log::Error("unknown sorting layer \"" + name + "\" for " + TypeName() + " on '" + gameObject().Path() +
               "'; the layers are Background, Default, Fighters, Weapons, Effects, Foreground");
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace engine
