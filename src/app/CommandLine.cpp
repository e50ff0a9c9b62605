/*
 * Turns the argument list into checked options or one error message. Parse looks each name up in
 * two tables, flags that only switch a bool on and options whose setter checks and stores a value,
 * and stops at the first failure. Rules that tie several options together are checked after the
 * loop, so they hold in whatever order the arguments came. Absence has to stay visible until then:
 * an empty string or path, or an optional without a value, means the option was not given.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "state/Constants.h"

namespace Tumblekin {

namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12x" stops at the x and is refused, and so is a value
    // too large for the type. from_chars also takes no leading space or plus sign.
    if (failure != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// A mode the autoplay bot can start from its menu button (the menu itself is no match).
bool IsPlayableMode(const std::string& name) {
    auto mode = ConstantsFromString(name);
    return mode && *mode != Constants::MainMenu;
}

std::string PlayableModes() {
    std::string names;
    for (Constants mode : AllConstants)
        if (mode != Constants::MainMenu) names += (names.empty() ? "" : ", ") + std::string(ToString(mode));
    return names;
}

}  // namespace

// The option list is written by hand, so an option added to the tables in Parse needs its line
// here too; only the mode names follow the enum.
std::string CommandLine::Usage() {
    return "usage: tumblekin [options]\n"
           "  --headless            run without window or audio device, as fast as possible\n"
           "  --frames N            run N frames, then exit\n"
           "  --screenshot FILE     with --frames: render offscreen and save a PNG after the last frame\n"
           "  --data-dir DIR        where the saved game lives (default: the per-user data folder)\n"
           "  --assets DIR          the content folder (default: the project's assets/)\n"
           "  --seed N              seed of the game's random source\n"
           "  --check-assets        validate every content file and exit\n"
           "  --autoplay MODE       let a bot play MODE (" + PlayableModes() + ")\n"
           "  --matches N           with --autoplay: how many matches to play (default 1)\n"
           "  --scene NAME          start in this scene (default: the consent step, then the loader)\n"
           "  --ads-config FILE     settings of the simulated advert network (fill, latency, failures)\n"
           "  --remote-settings SRC remote settings document: a file path or an http(s) URL\n"
           "  --record FILE         record the session (seed, content, input, frame lengths) to FILE\n"
           "  --replay FILE         play a recorded session back (headless: as fast as possible;\n"
           "                        in the window: Space pauses, N steps a frame, F fast-forwards)\n"
           "  --help                show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    // matches starts at 1, so its value cannot tell "--matches 1" from no --matches at all; this
    // flag can.
    bool matchesGiven = false;
    using Setter = std::function<bool(const std::string& value)>;
    // Returns false so that a setter can record its message and refuse the value in one return
    // statement.
    auto fail = [&error](std::string message) {
        error = std::move(message);
        return false;
    };
    // The setters hold references to options, matchesGiven and error, so this table must not
    // outlive the call. Each returns false only after filling error. An option given twice runs
    // its setter twice, and the last value stays.
    const std::map<std::string, Setter> withValue = {
        {"--frames",
         [&](const std::string& value) {
             auto number = ParseNumber<int>(value);
             // Zero is accepted and still counts as given, since frames is an optional.
             if (!number || *number < 0) return fail("--frames needs a whole number of frames, 0 or more, not \"" + value + "\"");
             options.frames = *number;
             return true;
         }},
        {"--seed",
         [&](const std::string& value) {
             // Covers the full unsigned 64-bit range; "-1" fails because from_chars knows no minus
             // sign for unsigned types.
             auto number = ParseNumber<uint64_t>(value);
             if (!number) return fail("--seed needs a whole number, 0 or more, not \"" + value + "\"");
             options.seed = *number;
             return true;
         }},
        {"--matches",
         [&](const std::string& value) {
             auto number = ParseNumber<int>(value);
             if (!number || *number < 1) return fail("--matches needs a whole number, 1 or more, not \"" + value + "\"");
             options.matches = *number;
             matchesGiven = true;
             return true;
         }},
        {"--autoplay",
         [&](const std::string& value) {
             if (!IsPlayableMode(value))
                 return fail("--autoplay needs a game mode (" + PlayableModes() + "), not \"" + value + "\"");
             options.autoplayMode = value;
             return true;
         }},
        {"--data-dir", [&](const std::string& value) { options.dataDir = value; return true; }},
        {"--assets", [&](const std::string& value) { options.assetsDir = value; return true; }},
        {"--screenshot", [&](const std::string& value) { options.screenshot = value; return true; }},
        {"--scene", [&](const std::string& value) { options.scene = value; return true; }},
        {"--ads-config", [&](const std::string& value) { options.adsConfig = value; return true; }},
        {"--remote-settings", [&](const std::string& value) { options.remoteSettings = value; return true; }},
        {"--record", [&](const std::string& value) { options.recordInput = value; return true; }},
        {"--replay", [&](const std::string& value) { options.replayInput = value; return true; }},
    };
    // --help is an ordinary flag here: the rest of the line is still parsed and checked, and the
    // caller acts on it.
    const std::map<std::string, bool*> flags = {
        {"--headless", &options.headless}, {"--check-assets", &options.checkAssets}, {"--help", &options.help}};

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so "--scene=a=b" gives the name --scene and the
        // value "a=b". Arguments without the leading dashes stay whole.
        if (size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (auto flag = flags.find(name); flag != flags.end()) {
            // Even "--headless=" ends here: the inline value is then present but empty, which
            // differs from no value.
            if (inlineValue) {
                error = name + " takes no value";
                return std::nullopt;
            }
            *flag->second = true;
            continue;
        }
        auto option = withValue.find(name);
        if (option == withValue.end()) {
            error = name.rfind("-", 0) == 0 ? "unknown option \"" + name + "\"" : "unexpected argument \"" + name + "\"";
            return std::nullopt;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, so "--frames -5" reaches the
            // range check instead of being reported as an unknown option. Advancing i keeps the
            // loop from reading it again as a name.
            value = args[++i];
        } else {
            error = name + " needs a value";
            return std::nullopt;
        }
        // Catches "--scene=" as well as an empty argument. The checks below read an empty field as
        // not given, so an empty value must not be stored.
        if (value.empty()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        if (!option->second(value)) return std::nullopt;
    }
    // Tests whether --frames was given, not its number: "--frames 0" passes.
    if (!options.screenshot.empty() && !options.frames) {
        error = "--screenshot needs --frames N (the frame to capture)";
        return std::nullopt;
    }
    if (!options.recordInput.empty() && !options.replayInput.empty()) {
        error = "--record and --replay cannot be used together";
        return std::nullopt;
    }
    // A replay starts from what its file recorded, so nothing on the command line may start it elsewhere.
    if (!options.replayInput.empty()) {
        const std::pair<bool, const char*> conflicts[] = {{options.seed.has_value(), "--seed"},
                                                          {!options.autoplayMode.empty(), "--autoplay"},
                                                          {!options.scene.empty(), "--scene"},
                                                          {!options.adsConfig.empty(), "--ads-config"},
                                                          {!options.remoteSettings.empty(), "--remote-settings"}};
        // Reports the first conflict in table order, not command line order. The seed is tested
        // with has_value, so "--seed 0" conflicts too.
        for (const auto& [given, name] : conflicts) {
            if (!given) continue;
            error = std::string("--replay takes everything from its recording; leave out ") + name;
            return std::nullopt;
        }
    }
    if (matchesGiven && options.autoplayMode.empty()) {
        error = "--matches goes with --autoplay MODE";
        return std::nullopt;
    }
    return options;
}

}  // namespace Tumblekin
