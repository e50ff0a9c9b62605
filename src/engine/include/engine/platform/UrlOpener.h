#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web pages (privacy policy, store page) in the desktop's browser. The
// URL goes to xdg-open as one argument of an argument vector, never through a
// shell, and only http(s) URLs are accepted.
class UrlOpener {
public:
    // False (with a logged error naming the URL) when refused or the opener
    // cannot be started.
    static bool Open(std::string_view url);

    // The opener's argument vector for `url`, or nothing when the URL is not
    // an http(s) URL with a host and without spaces or control characters.
    static std::optional<std::vector<std::string>> BuildCommand(std::string_view url);
    static bool IsAllowedUrl(std::string_view url);

    // Replaces starting the process (tests: record instead of opening a browser).
    // The launcher returns whether the process started. Null restores posix_spawnp.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
