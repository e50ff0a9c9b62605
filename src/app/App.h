#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class SettingsStore;
}

namespace Tumblekin {

class AutoplayDriver;
class EngineSystems;
class FrontEnd;
class ReplayViewer;
class SessionRecorder;
class SessionReplayer;
class StoreFlushSystem;

// The game process: start-up (random seed, data folder, saved game, content
// folder, devices), the frame loop, and shutdown. Windowed and headless runs
// share every step; only the front end differs.
class App {
public:
    // Parses the arguments (without the program name) and runs; the process exit status.
    // Bad arguments: the reason and the usage on `err`, status 2.
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    App(CommandLine options, std::ostream& out, std::ostream& err);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The scene the game opens first. The game's start-up chain ("Consent", "Loader",
    // "Main") sets its own first scene here.
    void SetStartScene(std::string sceneName) { startScene_ = std::move(sceneName); }
    const std::string& startScene() const { return startScene_; }

    int Run();
    int framesRun() const { return framesRun_; }
    // Headless runs normally last 1/60 s a frame; a test gives uneven lengths, as a window would.
    void SetFrameClock(std::function<double()> clock) { frameClock_ = std::move(clock); }

private:
    int CheckContent();
    bool StartUp();
    bool OpenSavedGame();
    bool ConfigureServices();
    bool LoadReplay();
    bool ReplayDataFolder(std::filesystem::path& folder);
    bool StartRecording();
    std::map<std::string, std::string> SessionSettings();
    bool ApplyRecordedSettings();
    int RunLoop();
    int RunWindowedReplay();
    int FinishReplay();
    double NextFrameSeconds();
    void ShutDown();
    std::filesystem::path AssetsFolder() const;

    CommandLine options_;
    std::ostream& out_;
    std::ostream& err_;
    // The consent step comes first; it leads to the loader, which loads the main scene.
    std::string startScene_ = "Consent";
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<StoreFlushSystem> storeFlush_;
    std::unique_ptr<AutoplayDriver> autoplay_;
    std::unique_ptr<EngineSystems> engineSystems_;
    std::unique_ptr<SessionReplayer> replayer_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<ReplayViewer> viewer_;
    std::function<double()> frameClock_;
    uint64_t seed_ = 0;
    int framesRun_ = 0;
};

}  // namespace Tumblekin
