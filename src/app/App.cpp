/*
 * Carries a run of the game from its command line to its exit status. Main answers help and
 * tournaments itself; otherwise Run either checks the content or goes through StartUp, RunLoop and
 * ShutDown. StartUp builds the parts in order of need: saved game, engine systems, services, front
 * end, then the first scene. A loaded replay takes the place of the options and the environment as
 * the source of seed, settings, save, scene and frame times. A recording writes those same things
 * into its header, so the two sides must stay in step.
 */
#include "app/App.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/AutoplayDriver.h"
#include "app/ContentDigest.h"
#include "app/ReplayViewer.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplayer.h"
#include "app/Tournament.h"
#include "app/TournamentBout.h"
#include "app/DataFolder.h"
#include "app/EngineSystems.h"
#include "app/FrontEnd.h"
#include "app/GameContentRules.h"
#include "app/HeadlessFrontEnd.h"
#include "app/StoreFlushSystem.h"
#include "app/WindowedFrontEnd.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/ComponentPlacement.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrivateFolder.h"
#include "engine/storage/SettingsStore.h"
#include "services/SimulatedAdNetwork.h"
#include "services/AnalyticsSinks.h"
#include "services/VelmoAnalysisManager.h"

#ifndef TUMBLEKIN_DEFAULT_ASSETS
// Used only when the build does not define the folder itself. Being relative, it is looked up from
// the current directory.
#define TUMBLEKIN_DEFAULT_ASSETS "assets"
#endif

namespace Tumblekin {

// Returns the exit status of the process: 2 for arguments that do not parse, 0 for help, and
// otherwise the result of the tournament or of the App.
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
    // The options are moved out here and must not be read in this function afterwards.
    App app(std::move(*options), out, err);
    return app.Run();
}

App::App(CommandLine options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// Run has normally shut down already. The second call finds the pointers empty and has nothing
// left to release.
App::~App() { ShutDown(); }

// The content lies beside the program: share/tumblekin/assets of an installed game, or an assets
// folder next to an unpacked one. A build run from its own tree falls back to the sources' folder.
std::filesystem::path App::AssetsFolder() const {
    // A folder given by the user wins without any check, so a wrong one shows up as load errors
    // instead of being silently replaced by another folder.
    if (!options_.assetsDir.empty()) return options_.assetsDir;
    const std::filesystem::path base = engine::Application::basePath();
    if (!base.empty()) {
        for (const std::filesystem::path& candidate : {base / ".." / "share" / "tumblekin" / "assets", base / "assets"}) {
            std::error_code error;
            // A candidate counts only if it holds the main scene; a folder that merely exists is
            // not enough. The error_code overload makes an unreadable path a plain no instead of
            // an exception. Normalising then turns /usr/bin/../share/tumblekin/assets into
            // /usr/share/tumblekin/assets.
            if (std::filesystem::is_regular_file(candidate / "scenes" / "Main.json", error))
                return candidate.lexically_normal();
        }
    }
    return std::filesystem::path(TUMBLEKIN_DEFAULT_ASSETS);
}

int App::Run() {
    // The content check comes before StartUp, so it opens neither a saved game nor a window.
    if (options_.checkAssets) return CheckContent();
    if (!StartUp()) {
        // StartUp can fail halfway, so ShutDown has to cope with parts that were never made.
        ShutDown();
        return 1;
    }
    int status = RunLoop();
    ShutDown();
    return status;
}

// Adds up the faults of all three checks instead of stopping at the first, so one run lists
// everything there is to mend. A layers file that does not load counts as one fault. The status is
// 1 for any fault and 0 for none.
int App::CheckContent() {
    const std::filesystem::path folder = AssetsFolder();
    std::string layersError;
    int faults = 0;
    if (!EngineSystems::LoadLayers(folder, layersError)) {
        err_ << "tumblekin: " << layersError << "\n";
        ++faults;
    }
    faults += engine::CheckAssets(folder, err_);
    // A run started with --scene uses that scene's content as well.
    std::vector<std::string> startScenes{startScene_};
    if (!options_.scene.empty()) startScenes.push_back(options_.scene);
    faults += engine::CheckComponentPlacement(folder, GameContentRules::Placement(std::move(startScenes)), err_);
    if (faults > 0) {
        err_ << "tumblekin: " << faults << (faults == 1 ? " fault" : " faults") << " in " << folder.string() << "\n";
        return 1;
    }
    out_ << "tumblekin: every content file in " << folder.string() << " is sound\n";
    return 0;
}

// The order matters. The replay is loaded first because its header supplies the seed; the saved
// game sets the data path that the scene cache needs; the front end must be open before input can
// be replayed or recorded. On failure the reason goes to err_, and Run cleans up whatever was
// made.
bool App::StartUp() {
    engine::Runtime::Reset();
    if (!options_.replayInput.empty() && !LoadReplay()) return false;
    // Without --seed every run differs; the seed is logged (and recorded) so any run can be replayed.
    seed_ = replayer_      ? replayer_->header().seed
            : options_.seed ? *options_.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Seeded before any scene is loaded, so random choices made during loading can be repeated
    // too.
    engine::Random::Seed(seed_);
    engine::Log::Info("random seed " + std::to_string(seed_));

    if (!OpenSavedGame()) return false;
    engine::SceneFiles::Install(AssetsFolder());
    // The main scene's thousands of objects are prepared once per content change, not once per start.
    engine::SceneFiles::UseCache(engine::Application::persistentDataPath() / "scene-cache");
    engineSystems_ = std::make_unique<EngineSystems>();
    std::string error;
    if (!engineSystems_->Install(AssetsFolder(), error)) {
        err_ << "tumblekin: " << error << "\n";
        return false;
    }
    // Exactly one of the two runs: a replay takes its advert and remote settings from the
    // recording and never reads the options for them.
    if (!(replayer_ ? ApplyRecordedSettings() : ConfigureServices())) return false;

    // A tournament bout takes precedence over --autoplay when both are set. Either one ends the
    // run through Finished and supplies its exit status.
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
    if (options_.headless || !options_.screenshot.empty()) {
        frontEnd_ = std::make_unique<HeadlessFrontEnd>();
    } else {
        engine::WindowSettings window;
        window.iconFile = (AssetsFolder() / "icons" / "tumblekin.png").string();
        // The viewer's window has the recorded size, so the game lays out as it did.
        if (replayer_) {
            window.width = static_cast<int>(replayer_->header().screenSize.x);
            window.height = static_cast<int>(replayer_->header().screenSize.y);
        }
        frontEnd_ = std::make_unique<WindowedFrontEnd>(window);
    }
    if (!frontEnd_->Open(error)) {
        err_ << "tumblekin: " << error << "\n";
        return false;
    }
    // Only offscreen runs take the size option here. Screen and input are told the same size, so
    // that pointer positions and layout agree.
    if (options_.screenSize && (options_.headless || !options_.screenshot.empty())) {
        const auto [width, height] = *options_.screenSize;
        engine::Screen::SetSize(width, height);
        engine::Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
    engine::InputSystem* input = frontEnd_->Input();
    // The replayer feeds the front end's input. The viewer is made only for a replay in a window,
    // and its presence is what sends RunLoop to RunWindowedReplay.
    if (replayer_ && input) {
        replayer_->Attach(*input);
        if (!options_.headless && options_.screenshot.empty()) viewer_ = std::make_unique<ReplayViewer>(*replayer_);
    }
    // Recording has to start after the front end, whose input and screen size it needs, and before
    // the first scene, which might already change the saved values copied into the header.
    if (!options_.recordInput.empty() && !StartRecording()) return false;
    std::string scene = options_.scene.empty() ? startScene_ : options_.scene;
    // A recording without a scene entry was made with the default start scene. A --scene given
    // along with a replay is therefore ignored.
    if (replayer_) {
        auto recorded = replayer_->header().settings.find("scene");
        scene = recorded != replayer_->header().settings.end() ? recorded->second : startScene_;
    }
    if (!engine::Runtime::Get().LoadSceneNow(scene)) {
        err_ << "tumblekin: the start scene \"" << scene << "\" cannot be loaded (see the log above)\n";
        return false;
    }
    // The bot starts only once the scene it is to play in has been loaded.
    if (autoplay_) autoplay_->Start();
    return true;
}

// A replay checks its file before anything starts: a recording made on other
// content would not play the same, so it is refused rather than left to diverge.
bool App::LoadReplay() {
    std::string error;
    replayer_ = SessionReplayer::Load(options_.replayInput, error);
    if (!replayer_) {
        err_ << "tumblekin: --replay: " << error << "\n";
        return false;
    }
    const std::string content = ContentDigest::Of(AssetsFolder(), error);
    // An empty digest means the folder could not be digested, and error then says why. It must be
    // caught before the comparison, which would otherwise blame the recording.
    if (content.empty()) {
        err_ << "tumblekin: --replay: " << error << "\n";
        return false;
    }
    const engine::RecordingHeader& header = replayer_->header();
    if (content != header.contentDigest) {
        err_ << "tumblekin: --replay: " << options_.replayInput.string() << " was recorded with other content (digest "
             << header.contentDigest << "; the content folder " << AssetsFolder().string() << " has " << content
             << "), so it cannot play the same: replay refused\n";
        return false;
    }
    // Another game version only draws a warning: with equal content the session may still play the
    // same, and the digests checked along the way decide.
    if (header.gameVersion != engine::Application::version())
        err_ << "tumblekin: --replay: recorded by game version " << header.gameVersion << ", this is "
             << engine::Application::version() << "; the state digests will tell whether it plays the same\n";
    return true;
}

namespace {

// Reads the whole file byte for byte. When it cannot be opened, the result is false and text keeps
// its old value.
bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// rfind with position 0 tests only the start of the string, so this means "begins with". The
// comparison is case-sensitive.
bool IsUrl(const std::string& source) { return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0; }

int64_t SessionClockStart() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A recorded session's wall clock is its start plus the game's real-time clock, so the dates
// and times the game stores come out the same in its replay.
void UseSessionClock(int64_t startedAt) {
    // The start is captured by value because the function outlives this call. With a start of 1000
    // and 2.5 s of unscaled time the clock gives 1002.5. ShutDown removes it again.
    AnalyticsSinks::SetClock([startedAt] {
        const auto real = std::chrono::duration<double>(engine::Runtime::Get().clock().unscaledTime);
        return std::chrono::system_clock::time_point(std::chrono::seconds(startedAt)) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(real);
    });
}

}  // namespace

// Everything besides input that the session starts from and a replay must start from too.
std::map<std::string, std::string> App::SessionSettings() {
    // The keys are read back by name in ApplyRecordedSettings and StartUp, so a renamed key must
    // change there too. A missing key means the default was in use.
    std::map<std::string, std::string> settings;
    if (!options_.scene.empty()) settings["scene"] = options_.scene;
    if (!options_.autoplayMode.empty())
        settings["autoplay"] = options_.autoplayMode + " x" + std::to_string(options_.matches);
    std::string text;
    std::filesystem::path ads = options_.adsConfig;
    // The command line wins over the environment, and a variable that is set but empty counts as
    // unset.
    if (ads.empty())
        if (const char* fromEnvironment = std::getenv("TUMBLEKIN_ADS_CONFIG"); fromEnvironment && *fromEnvironment)
            ads = fromEnvironment;
    // A value beginning with '{' is the settings text itself and is kept as it is. Anything else
    // is a file whose contents are stored, so the replay does not need that file. If it cannot be
    // read, the entry is empty, which a replay treats as no advert settings.
    if (!ads.empty()) settings["ads_config"] = ads.string().rfind('{', 0) == 0 ? ads.string() : ReadText(ads, text) ? text : "";
    const std::string remote = VelmoAnalysisManager::RemoteSettingsSource();
    // For a web address only the address can be recorded, whereas a local file is stored by
    // content.
    if (IsUrl(remote)) {
        settings["remote_settings_url"] = remote;
        err_ << "tumblekin: --record: remote settings from " << remote
             << " arrive whenever the server answers; a replay fetches them again and may differ\n";
    } else if (!remote.empty() && ReadText(remote, text)) {
        settings["remote_settings"] = text;
    }
    return settings;
}

bool App::StartRecording() {
    engine::InputSystem* input = frontEnd_->Input();
    std::string error;
    engine::RecordingHeader header;
    header.gameVersion = engine::Application::version();
    header.contentDigest = ContentDigest::Of(AssetsFolder(), error);
    // Two failures share this exit: no digest of the content, which fills error, and a front end
    // without input, which needs its own words.
    if (header.contentDigest.empty() || !input) {
        err_ << "tumblekin: --record: " << (input ? error : "this front end has no input to record") << "\n";
        return false;
    }
    header.seed = seed_;
    // The header carries the fixed frame length of the headless front end, whatever front end is
    // in use.
    header.frameSeconds = HeadlessFrontEnd::kFrameSeconds;
    header.screenSize = engine::Screen::size();
    // A forced network state wins; otherwise the machine's interfaces are asked once, and the
    // answer is stored as a plain yes or no.
    const std::optional<bool> forced = engine::NetworkReachability::Override();
    header.networkReachable =
        forced ? *forced : engine::NetworkReachability::AnyUsable(engine::NetworkReachability::SystemInterfaces());
    header.settings = SessionSettings();
    header.startedAt = SessionClockStart();
    std::tm local{};
    const std::time_t started = static_cast<std::time_t>(header.startedAt);
    localtime_r(&started, &local);
    // tm_gmtoff is in seconds east of UTC, so two hours ahead is stored as 7200.
    // ApplyRecordedSettings turns it back into a time zone.
    header.utcOffset = static_cast<int32_t>(local.tm_gmtoff);
    // The clock uses the very second stored in the header, so session and replay count from the
    // same moment.
    UseSessionClock(header.startedAt);
    // Copies the save as it is before play, since a replay has to begin from that state and not
    // from the one at the end.
    for (const auto& [key, value] : store_->Values()) header.save[key] = value;
    recorder_ = SessionRecorder::Open(options_.recordInput, header, *input, error);
    if (!recorder_) {
        err_ << "tumblekin: --record: " << error << "\n";
        return false;
    }
    return true;
}

// The replay starts from the recorded advert and remote settings, never from
// this machine's environment, and from the recorded save.
bool App::ApplyRecordedSettings() {
    const auto& settings = replayer_->header().settings;
    std::string error;
    if (auto ads = settings.find("ads_config"); ads != settings.end() && !ads->second.empty()) {
        if (!SimulatedAdNetwork::Configure(ads->second, &error)) {
            err_ << "tumblekin: --replay: the recorded advert settings: " << error << "\n";
            return false;
        }
    } else {
        // Sets the defaults explicitly, so that neither the advert option nor the environment of
        // this machine has a say.
        SimulatedAdNetwork::SetSettings(SimulatedAdSettings{});
    }
    // Dates the game saves (the first day it was opened) come out as they did.
    const int32_t offset = replayer_->header().utcOffset;
    // POSIX time zones count westward, the opposite of the stored offset, so the sign is turned
    // round and the size is formatted on its own. An offset of 7200 gives "<REC>-2:00:00" and
    // -12600 gives "<REC>+3:30:00".
    const int32_t magnitude = offset < 0 ? -offset : offset;
    char zone[32];
    std::snprintf(zone, sizeof zone, "<REC>%c%d:%02d:%02d", offset > 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60,
                  magnitude % 60);
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value for the local times that follow.
    tzset();
    UseSessionClock(replayer_->header().startedAt);
    // Clears both the variable and the configured source first. If the recording names no remote
    // settings, the replay then has none either.
    unsetenv("TUMBLEKIN_REMOTE_SETTINGS");
    VelmoAnalysisManager::SetRemoteSettingsSource("");
    if (auto url = settings.find("remote_settings_url"); url != settings.end()) {
        VelmoAnalysisManager::SetRemoteSettingsSource(url->second);
    } else if (auto text = settings.find("remote_settings"); text != settings.end()) {
        // The recorded text is written into the data folder and its path is set as the source, so
        // the replay goes through the same loading as the recorded session did from its file. This
        // needs the data path set by OpenSavedGame.
        const std::filesystem::path copy = engine::Application::persistentDataPath() / "replayed-remote-settings.json";
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out << text->second;
        if (!out) {
            err_ << "tumblekin: --replay: cannot write " << copy.string() << "\n";
            return false;
        }
        VelmoAnalysisManager::SetRemoteSettingsSource(copy.string());
    }
    for (const auto& [key, value] : replayer_->header().save) {
        // Each saved value keeps its recorded type: int32_t and float go to their own setters and
        // the rest is stored as a string. The branches are chosen at compile time, because a
        // setter for one type need not accept the others.
        std::visit(
            [this, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) store_->SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>) store_->SetFloat(key, v);
                else store_->SetString(key, v);
            },
            value);
    }
    store_->Flush();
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

// A replay brings its own save and never touches the player's: without --data-dir it plays in a
// fresh folder, and a --data-dir that already holds a saved game is refused.
bool App::ReplayDataFolder(std::filesystem::path& folder) {
    if (options_.dataDir.empty()) {
        // mkdtemp replaces the six X's in place and creates the folder, so pattern holds the real
        // name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            err_ << "tumblekin: --replay: cannot create a fresh data folder in " << std::filesystem::temp_directory_path().string()
                 << "\n";
            return false;
        }
        folder = pattern;
        out_ << "tumblekin: replaying in the fresh data folder " << folder.string() << "\n";
        return true;
    }
    std::error_code error;
    // Only an existing settings.db is refused; other files in the folder do not matter.
    if (std::filesystem::exists(folder / "settings.db", error)) {
        err_ << "tumblekin: --replay: " << folder.string()
             << " already holds a saved game; a replay starts from the recording's own save, so give an empty --data-dir\n";
        return false;
    }
    return true;
}

bool App::OpenSavedGame() {
    std::filesystem::path folder = options_.dataDir.empty() ? DataFolder::Default() : options_.dataDir;
    // Comes before the test for an empty folder, because a replay without --data-dir fills in its
    // own and so works even where no default folder can be found.
    if (replayer_ && !ReplayDataFolder(folder)) return false;
    if (folder.empty()) {
        err_ << "tumblekin: no data folder: set HOME or XDG_DATA_HOME, or give --data-dir DIR\n";
        return false;
    }
    std::string error;
    if (!engine::PrivateFolder::Prepare(folder, error)) {
        err_ << "tumblekin: the data folder: " << error << "\n";
        return false;
    }
    // A store that cannot be read is moved aside by the store itself; the game starts fresh.
    engine::Application::SetPersistentDataPath(folder);
    store_ = engine::SettingsStore::Open(folder / "settings.db");
    // Prefs and the flush system refer to the store without owning it, and the runtime holds a
    // bare pointer to the flush system. ShutDown therefore has to let go of them in the opposite
    // order.
    engine::Prefs::Use(store_.get());
    storeFlush_ = std::make_unique<StoreFlushSystem>(*store_);
    engine::Runtime::Get().AddSystem(storeFlush_.get());
    return true;
}

// Picks the length of the next frame: the recorded one in a replay, then the frame clock if one is
// set, then the front end's own.
double App::NextFrameSeconds() {
    if (replayer_) return replayer_->NextFrameSeconds();
    if (frameClock_) {
        // The front end is still asked once per frame, but its answer is dropped in favour of the
        // frame clock's.
        frontEnd_->NextFrameSeconds();
        return frameClock_();
    }
    return frontEnd_->NextFrameSeconds();
}

int App::RunLoop() {
    if (viewer_) return RunWindowedReplay();
    engine::Runtime& runtime = engine::Runtime::Get();
    const bool limited = options_.frames.has_value();
    // All reasons to stop are tested before a frame and never after it, so a finished replay or
    // bot run does not get one more frame. With a limit of 3, the frames counted 0, 1 and 2 run.
    while (!limited || framesRun_ < *options_.frames) {
        if (replayer_ && replayer_->Finished()) break;
        if (frontEnd_->QuitRequested() || engine::Application::isQuitRequested()) break;
        if (autoplay_ && autoplay_->Finished()) break;
        runtime.Frame(NextFrameSeconds());
        ++framesRun_;
        // Looked at after the frame, so the picture shows the frame in which the key went down.
        if (engine::Input::GetKeyDown(engine::Key::F12)) SaveScreenshotOnRequest();
    }
    // Closes the recording before the screenshot is tried, because a failed screenshot returns at
    // once.
    if (recorder_) recorder_->Finish();
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!frontEnd_->SaveScreenshot(options_.screenshot, error)) {
            err_ << "tumblekin: " << error << "\n";
            return 1;
        }
    }
    // The outcome of a replay decides the exit status even when a bot is present.
    if (replayer_) return FinishReplay();
    return autoplay_ ? autoplay_->ExitCode() : 0;
}

// The viewer plays recorded frames as real time passes (faster when fast-forwarding) and
// only draws while paused, so the game itself never sees a frame the recording did not have.
int App::RunWindowedReplay() {
    engine::Runtime& runtime = engine::Runtime::Get();
    // The viewer exists only if the front end had an input, so the pointer cannot be null here.
    engine::InputSystem& input = *frontEnd_->Input();
    while (!replayer_->Finished() && !frontEnd_->QuitRequested()) {
        const int frames = viewer_->FramesToRun(frontEnd_->NextFrameSeconds());
        for (int i = 0; i < frames && !replayer_->Finished(); ++i) {
            // When fast-forwarding runs several frames in one pass, only the last is drawn: of 4
            // frames, the first three are played without drawing.
            frontEnd_->SetDrawing(i == frames - 1);
            runtime.Frame(replayer_->NextFrameSeconds());
            ++framesRun_;
            // The viewer's keys are read after every frame, but the number of frames for this pass
            // is already fixed, so a pause takes effect on the next pass.
            viewer_->HandleKeys(input.KeysPressedWhileFed());
        }
        // No frame is due, either because the viewer is paused or because too little time has
        // passed. The window still has to be polled and redrawn to stay responsive, and the short
        // sleep keeps this loop from taking a whole processor core.
        if (frames == 0) {
            input.PollWindow();
            viewer_->HandleKeys(input.KeysPressedWhileFed());
            frontEnd_->Redraw();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Closing the window early is the user's choice and not a failure, so it reports how far the
    // replay got and returns 0.
    if (!replayer_->Finished()) {
        out_ << "tumblekin: replay closed at frame " << replayer_->frame() << " of " << replayer_->totalFrames() << "\n";
        return 0;
    }
    return FinishReplay();
}

int App::FinishReplay() {
    // The end can be compared only when all frames were played, and this must happen before
    // diverged() is read below.
    if (replayer_->Finished()) replayer_->CheckEnd();
    if (replayer_->diverged()) {
        err_ << "tumblekin: --replay " << options_.replayInput.string() << ": " << replayer_->divergence() << "\n";
        return 1;
    }
    if (!replayer_->Finished()) return 0;  // --frames stopped it early
    out_ << "tumblekin: replayed " << replayer_->frame() << " frames of " << options_.replayInput.string()
         << (replayer_->hasEnd() ? "; the game ended as recorded\n"
                                 : " (the recording has no end line: the session stopped without closing it)\n");
    return 0;
}

// F12 keeps a picture of the game in the data folder's screenshots/, numbered in order.
void App::SaveScreenshotOnRequest() {
    const std::filesystem::path folder = engine::Application::persistentDataPath() / "screenshots";
    std::error_code error;
    // A failure here is not reported by itself; saving the picture then fails and logs the reason.
    std::filesystem::create_directories(folder, error);
    // Takes the lowest free number: with pictures 1 and 2 present the next is 3, and if 2 was
    // deleted its number is used again.
    int number = 1;
    while (std::filesystem::exists(folder / ("tumblekin-" + std::to_string(number) + ".png"), error)) ++number;
    const std::filesystem::path file = folder / ("tumblekin-" + std::to_string(number) + ".png");
    std::string failure;
    if (frontEnd_->SaveScreenshot(file, failure)) engine::Log::Info("screenshot written to " + file.string());
    else engine::Log::Warning("the screenshot could not be written: " + failure);
}

void App::ShutDown() {
    // The world goes first, then the devices it used, and the saved game last so no write is lost.
    engine::Runtime::Reset();
    // The session clock was set only for a recording or a replay. This has to be tested before the
    // pointers are cleared below.
    if (recorder_ || replayer_) AnalyticsSinks::SetClock(nullptr);
    recorder_.reset();
    // The viewer was built on a reference to the replayer, so it goes first.
    viewer_.reset();
    replayer_.reset();
    if (engineSystems_) engineSystems_->Remove();
    engineSystems_.reset();
    if (frontEnd_) frontEnd_->Close();
    frontEnd_.reset();
    autoplay_.reset();
    // Writes what is still pending while the store is open, including changes made while the world
    // was taken down. Only then is Prefs detached, and the flush system goes before the store it
    // refers to.
    if (store_) store_->Flush();
    engine::Prefs::Use(nullptr);
    storeFlush_.reset();
    store_.reset();
}

}  // namespace Tumblekin
