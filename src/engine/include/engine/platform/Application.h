#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/NetworkReachability.h"

namespace engine {

// Facts about the running application and requests to the shell around it.
class Application {
public:
    static const char* platform() { return "Desktop"; }
    static bool isMobilePlatform() { return false; }

    static const std::string& version();
    static void SetVersion(std::string version);

    // The folder holding the running program (SDL's base path); empty when it cannot be told.
    static std::filesystem::path basePath();

    // Where saved data lives; set by the app at start (--data-dir or SDL's preference folder).
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // Frames per second the windowed loop aims for; -1 means the display's rate (vsync).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The game asks to quit; the app's loop ends after the current frame.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    static bool OpenURL(std::string_view url);
    static NetworkStatus internetReachability() { return NetworkReachability::Status(); }

    static void Reset();  // tests
};

}  // namespace engine
