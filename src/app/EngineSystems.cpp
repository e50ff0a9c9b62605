#include "app/EngineSystems.h"

#include "engine/assets/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/UISystem.h"

namespace Tumblekin {

EngineSystems::EngineSystems() = default;

EngineSystems::~EngineSystems() { Remove(); }

bool EngineSystems::LoadLayers(const std::filesystem::path& assetsFolder, std::string& error) {
    const std::filesystem::path layers = assetsFolder / "physics" / "layers.json";
    // A content folder without its own layers plays with every layer touching every other;
    // a layers file that is there but broken stops the run.
    if (!std::filesystem::exists(layers)) {
        engine::Log::Warning("no " + layers.string() + ": every collision layer touches every other");
    } else if (!engine::Physics2D::LoadLayerSettings(layers.string(), error)) {
        return false;
    }
    // Content files may name layers ("Player1Body") as well as number them.
    engine::LayerNames::SetResolver([](std::string_view name) { return engine::Physics2D::NameToLayer(name); });
    return true;
}

bool EngineSystems::Install(const std::filesystem::path& assetsFolder, std::string& error) {
    engine::PhysicsWorld::Install();
    if (!LoadLayers(assetsFolder, error)) return false;

    ui_ = std::make_unique<engine::UISystem>();
    http_ = std::make_unique<engine::HttpSystem>();
    engine::Runtime::Get().AddSystem(ui_.get());
    engine::Runtime::Get().AddSystem(http_.get());
    return true;
}

void EngineSystems::Remove() {
    if (ui_) engine::Runtime::Get().RemoveSystem(ui_.get());
    if (http_) {
        engine::Runtime::Get().RemoveSystem(http_.get());
        // A stalled settings server must not hold up the exit.
        engine::HttpClient::Shutdown();
    }
    ui_.reset();
    http_.reset();
}

}  // namespace Tumblekin
