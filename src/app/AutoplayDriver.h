#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace Tumblekin {

// The seam for --autoplay: the bot that plays matches by itself registers a
// factory here, and the app drives it. Without a registered bot --autoplay is refused.
class AutoplayDriver {
public:
    struct Request {
        std::string mode;  // a Constants name other than MainMenu
        // How many matches the bot plays before the run ends.
        int matches = 1;
        std::ostream* out = nullptr;  // the match lines; standard output when not set
        std::ostream* err = nullptr;  // why the bot gave up; standard error when not set
    };
    using Factory = std::function<std::unique_ptr<AutoplayDriver>(const Request&)>;

    static void Install(Factory factory);
    static bool IsInstalled();
    static std::unique_ptr<AutoplayDriver> Create(const Request& request);

    virtual ~AutoplayDriver() = default;
    // The start scene is loaded; the bot may press the mode's button from here on.
    virtual void Start() = 0;
    // Every requested match is over; the app ends the run.
    virtual bool Finished() const = 0;
    virtual int ExitCode() const { return 0; }
};

}  // namespace Tumblekin
