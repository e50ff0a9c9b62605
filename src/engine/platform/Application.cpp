/*
 * Keeps application-wide settings and a quit flag in one static object that the accessors read and
 * write without locking. Quit just raises the flag; whoever runs the main loop has to poll it and
 * leave.
 */
#include "engine/platform/Application.h"

#include "engine/platform/UrlOpener.h"

#include <SDL.h>

namespace engine {
namespace {

struct ApplicationState {
    std::string version = "1.0.0";
    std::filesystem::path persistentDataPath;
    int targetFrameRate = -1;
    bool quitRequested = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::filesystem::path& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::filesystem::path path) { State().persistentDataPath = std::move(path); }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates collapse to -1, so 60 stays 60 and 0 is stored as -1.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
std::filesystem::path Application::basePath() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    // The path copies the text, so SDL's buffer can be freed before returning.
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

void Application::Quit() { State().quitRequested = true; }
bool Application::isQuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }
bool Application::OpenURL(std::string_view url) { return UrlOpener::Open(url); }
// Assigns into the same object, so references handed out earlier stay valid but show the defaults;
// a pending quit is cleared too.
void Application::Reset() { State() = ApplicationState{}; }

}  // namespace engine
