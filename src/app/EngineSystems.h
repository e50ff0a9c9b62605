#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class HttpSystem;
class UISystem;
}  // namespace engine

namespace Tumblekin {

// The engine systems every run needs whatever its front end: the physics world
// with the game's collision layers, the user interface's pointer routing and
// the delivery of finished web requests. Installed after Runtime::Reset.
class EngineSystems {
public:
    EngineSystems();
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    // False with `error` when the collision layers of the content folder are unusable.
    bool Install(const std::filesystem::path& assetsFolder, std::string& error);
    // The collision layers alone (the content check needs their names too).
    static bool LoadLayers(const std::filesystem::path& assetsFolder, std::string& error);
    void Remove();

private:
    std::unique_ptr<engine::UISystem> ui_;
    std::unique_ptr<engine::HttpSystem> http_;
};

}  // namespace Tumblekin
