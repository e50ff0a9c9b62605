/*
 * Opens web addresses in the user's browser by starting xdg-open as a separate process. Open
 * passes the URL through BuildCommand, which yields an argument list only for URLs that
 * IsAllowedUrl accepts, and gives that list to the custom launcher if one is set, else to
 * SpawnOpener. Failures are logged and returned as false.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

UrlOpener::Launcher& CustomLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

// The prefix must be given in lower case, because only the text's characters are lowered before
// comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Safe to print: control characters would let a URL forge log lines.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

bool SpawnOpener(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers borrow the strings in argv, so argv must stay unchanged until the spawn call
    // returns.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (result != 0) {
        Log::Error(std::string("Cannot start ") + argv[0] + ": " + std::strerror(result));
        return false;
    }
    // The opener hands the page to the browser and exits; collect it so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::IsAllowedUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses spaces and control characters anywhere in the URL; bytes above 0x7f pass.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

std::optional<std::vector<std::string>> UrlOpener::BuildCommand(std::string_view url) {
    if (!IsAllowedUrl(url)) return std::nullopt;
    return std::vector<std::string>{"xdg-open", std::string(url)};
}

bool UrlOpener::Open(std::string_view url) {
    auto command = BuildCommand(url);
    if (!command) {
        Log::Error("Cannot open URL \"" + Printable(url) + "\": only http:// and https:// web addresses are opened");
        return false;
    }
    // With SpawnOpener, true means the process started, not that a page appeared, since its exit
    // status is not examined.
    const bool started = CustomLauncher() ? CustomLauncher()(*command) : SpawnOpener(*command);
    if (!started) Log::Error("Cannot open URL \"" + Printable(url) + "\": the desktop's opener did not start");
    return started;
}

void UrlOpener::SetLauncher(Launcher launcher) { CustomLauncher() = std::move(launcher); }

}  // namespace engine
