#include "app/App.h"

#include <chrono>
#include <ostream>
#include <system_error>

#include "app/AutoplayDriver.h"
#include "app/Tournament.h"
#include "app/TournamentBout.h"
#include "app/DataFolder.h"
#include "app/EngineSystems.h"
#include "app/FrontEnd.h"
#include "app/HeadlessFrontEnd.h"
#include "app/StoreFlushSystem.h"
#include "app/WindowedFrontEnd.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "services/SimulatedAdNetwork.h"
#include "services/VelmoAnalysisManager.h"

#ifndef TUMBLEKIN_DEFAULT_ASSETS
#define TUMBLEKIN_DEFAULT_ASSETS "assets"
#endif

namespace Tumblekin {

int App::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<CommandLine> options = CommandLine::Parse(args, error);
    if (!options) {
        err << "tumblekin: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (options->help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options->tournament) return Tournament::Run(*options, out, err);
    App app(std::move(*options), out, err);
    return app.Run();
}

App::App(CommandLine options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

App::~App() { ShutDown(); }

std::filesystem::path App::AssetsFolder() const {
    return options_.assetsDir.empty() ? std::filesystem::path(TUMBLEKIN_DEFAULT_ASSETS) : options_.assetsDir;
}

int App::Run() {
    if (options_.checkAssets) return CheckContent();
    if (!StartUp()) {
        ShutDown();
        return 1;
    }
    int status = RunLoop();
    ShutDown();
    return status;
}

int App::CheckContent() {
    const std::filesystem::path folder = AssetsFolder();
    std::string layersError;
    if (!EngineSystems::LoadLayers(folder, layersError)) err_ << "tumblekin: " << layersError << "\n";
    int faults = engine::CheckAssets(folder, err_);
    if (faults > 0) {
        err_ << "tumblekin: " << faults << (faults == 1 ? " fault" : " faults") << " in " << folder.string() << "\n";
        return 1;
    }
    out_ << "tumblekin: every content file in " << folder.string() << " is sound\n";
    return 0;
}

bool App::StartUp() {
    engine::Runtime::Reset();
    // Without --seed every run differs; the seed is logged so any run can be replayed.
    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed);
    engine::Log::Info("random seed " + std::to_string(seed));

    if (!OpenSavedGame()) return false;
    engine::SceneFiles::Install(AssetsFolder());
    engineSystems_ = std::make_unique<EngineSystems>();
    std::string error;
    if (!engineSystems_->Install(AssetsFolder(), error)) {
        err_ << "tumblekin: " << error << "\n";
        return false;
    }
    if (!ConfigureServices()) return false;

    if (options_.boutWeapons) {
        autoplay_ = std::make_unique<TournamentBout>(options_.boutWeapons->first, options_.boutWeapons->second, out_);
    } else if (!options_.autoplayMode.empty()) {
        autoplay_ = AutoplayDriver::Create({options_.autoplayMode, options_.matches, &out_, &err_});
        if (!autoplay_) {
            err_ << "tumblekin: --autoplay: the autoplay bot is not part of this build\n";
            return false;
        }
    }

    // Screenshots render offscreen, so they never need a window either.
    if (options_.headless || !options_.screenshot.empty())
        frontEnd_ = std::make_unique<HeadlessFrontEnd>();
    else
        frontEnd_ = std::make_unique<WindowedFrontEnd>();
    if (!frontEnd_->Open(error)) {
        err_ << "tumblekin: " << error << "\n";
        return false;
    }
    if (!AttachInputFiles()) return false;
    const std::string& scene = options_.scene.empty() ? startScene_ : options_.scene;
    if (!engine::Runtime::Get().LoadSceneNow(scene)) {
        err_ << "tumblekin: the start scene \"" << scene << "\" cannot be loaded (see the log above)\n";
        return false;
    }
    if (autoplay_) autoplay_->Start();
    return true;
}

// The stand-ins for the advert network and the remote settings take their
// settings from the command line (or, for adverts, from TUMBLEKIN_ADS_CONFIG).
bool App::ConfigureServices() {
    std::string error;
    bool configured = options_.adsConfig.empty() ? SimulatedAdNetwork::ConfigureFromEnvironment(&error)
                                                 : SimulatedAdNetwork::Configure(options_.adsConfig.string(), &error);
    if (!configured) {
        err_ << "tumblekin: advert settings: " << error << "\n";
        return false;
    }
    if (!options_.remoteSettings.empty()) VelmoAnalysisManager::SetRemoteSettingsSource(options_.remoteSettings);
    return true;
}

bool App::AttachInputFiles() {
    engine::InputSystem* input = frontEnd_->Input();
    if (!options_.recordInput.empty() && !(input && input->StartRecording(options_.recordInput))) {
        err_ << "tumblekin: cannot record input to " << options_.recordInput.string() << "\n";
        return false;
    }
    if (!options_.replayInput.empty() && !(input && input->StartReplay(options_.replayInput))) {
        err_ << "tumblekin: cannot replay input from " << options_.replayInput.string() << " (see the log above)\n";
        return false;
    }
    return true;
}

bool App::OpenSavedGame() {
    std::filesystem::path folder = options_.dataDir.empty() ? DataFolder::Default() : options_.dataDir;
    if (folder.empty()) {
        err_ << "tumblekin: no data folder: set HOME or XDG_DATA_HOME, or give --data-dir DIR\n";
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        err_ << "tumblekin: cannot create the data folder " << folder.string() << ": " << error.message() << "\n";
        return false;
    }
    // A store that cannot be read is moved aside by the store itself; the game starts fresh.
    engine::Application::SetPersistentDataPath(folder);
    store_ = engine::SettingsStore::Open(folder / "settings.db");
    engine::Prefs::Use(store_.get());
    storeFlush_ = std::make_unique<StoreFlushSystem>(*store_);
    engine::Runtime::Get().AddSystem(storeFlush_.get());
    return true;
}

int App::RunLoop() {
    engine::Runtime& runtime = engine::Runtime::Get();
    const bool limited = options_.frames.has_value();
    while (!limited || framesRun_ < *options_.frames) {
        if (frontEnd_->QuitRequested()) break;
        if (autoplay_ && autoplay_->Finished()) break;
        runtime.Frame(frontEnd_->NextFrameSeconds());
        ++framesRun_;
    }
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!frontEnd_->SaveScreenshot(options_.screenshot, error)) {
            err_ << "tumblekin: " << error << "\n";
            return 1;
        }
    }
    return autoplay_ ? autoplay_->ExitCode() : 0;
}

void App::ShutDown() {
    // The world goes first, then the devices it used, and the saved game last so no write is lost.
    engine::Runtime::Reset();
    if (engineSystems_) engineSystems_->Remove();
    engineSystems_.reset();
    if (frontEnd_) frontEnd_->Close();
    frontEnd_.reset();
    autoplay_.reset();
    if (store_) store_->Flush();
    engine::Prefs::Use(nullptr);
    storeFlush_.reset();
    store_.reset();
}

}  // namespace Tumblekin
