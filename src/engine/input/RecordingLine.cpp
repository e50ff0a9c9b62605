/*
 * Converts one line of a recording between JSON text and a typed entry: a header, a frame, a
 * digest or the end. Parse picks the kind by the fields present and hands the object to that
 * kind's parser, which refuses unknown fields and then checks the values, largely through Reader.
 * Format runs the other way, choosing a ToJson overload by the entry's type. The two directions
 * mirror each other, so a field or event kind added to one has to be added to the other. The first
 * fault ends a parse with no entry and one message in the caller's error string.
 */
#include "engine/input/RecordingLine.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "KeyNames.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Type = InputEvent::Type;

// Every check below leaves `error` set and returns false, so a parse reads as
// a chain of checks and the first fault is the one reported.
class Reader {
public:
    // Keeps a reference to the caller's string, which has to outlive the reader.
    explicit Reader(std::string& error) : error_(error) {}

    // Returns false so that a check can set the message and fail in one statement.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Whole numbers only: 12.0 and 1e18 are refused, so no real is ever cast to an integer.
    bool WholeNumber(const json& value, const std::string& what, int64_t low, int64_t high, int64_t& out) {
        // The parser stores non-negative integers as unsigned. They are compared with high before
        // the cast, since a value above the int64_t maximum would turn negative; this relies on
        // high not being negative itself.
        if (value.is_number_unsigned()) {
            const uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(high) || static_cast<int64_t>(u) < low)
                return Fail(what + " is out of range (" + Range(low, high) + ")");
            out = static_cast<int64_t>(u);
            return true;
        }
        if (!value.is_number_integer()) return Fail(what + " must be a whole number");
        out = value.get<int64_t>();
        if (out < low || out > high) return Fail(what + " is out of range (" + Range(low, high) + ")");
        return true;
    }

    // Takes integers as well as reals, so 1 and 1.0 both pass.
    bool Real(const json& value, const std::string& what, double low, double high, double& out) {
        if (!value.is_number()) return Fail(what + " must be a number");
        out = value.get<double>();
        // Tested ahead of the range because comparisons with NaN are false, so NaN would pass the
        // limits below.
        if (!std::isfinite(out)) return Fail(what + " must be a finite number");
        if (out < low || out > high) return Fail(what + " is out of range");
        return true;
    }

    bool Boolean(const json& value, const std::string& what, bool& out) {
        if (!value.is_boolean()) return Fail(what + " must be true or false");
        out = value.get<bool>();
        return true;
    }

    bool Digest(const json& value, uint64_t& out) {
        if (!value.is_string()) return Fail("digest must be a text of 16 hex digits");
        const std::string text = value.get<std::string>();
        // Sixteen digits of 4 bits fill the 64 bits exactly. Capital letters are refused below;
        // DigestText writes small ones.
        if (text.size() != 16) return Fail("digest must be a text of 16 hex digits");
        out = 0;
        for (char c : text) {
            int nibble = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (nibble < 0) return Fail("digest must be a text of 16 hex digits");
            // Each digit shifts the earlier ones up: for fourteen zeros followed by 1f, out is 1
            // after the 1, then 16 + 15 = 31.
            out = (out << 4) | static_cast<uint64_t>(nibble);
        }
        return true;
    }

    bool Screen(const json& value, Vec2& out) {
        if (!value.is_array() || value.size() != 2) return Fail("screen must be [width, height]");
        int64_t w = 0, h = 0;
        if (!WholeNumber(value[0], "screen width", 1, RecordingLine::kMaxScreenSide, w) ||
            !WholeNumber(value[1], "screen height", 1, RecordingLine::kMaxScreenSide, h))
            return false;
        out = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }

    bool Frame(const json& value, long& out) {
        int64_t frame = 0;
        if (!WholeNumber(value, "frame", 0, RecordingLine::kMaxFrame, frame)) return false;
        out = static_cast<long>(frame);
        return true;
    }

    // Reads one event list, such as ["button", 0, 1, 320, 200] for button 0 pressed at (320, 200).
    // The event may be partly filled on failure; ParseFrame then drops the whole frame.
    bool Event(const json& item, size_t index, InputEvent& event) {
        // Messages count from 1, so index 0 is event 1.
        const std::string where = "event " + std::to_string(index + 1);
        if (!item.is_array() || item.empty() || !item[0].is_string())
            return Fail(where + " must be a list that starts with its kind");
        const std::string kind = item[0].get<std::string>();
        // n includes the kind itself, so a "down", which has 4 items, is reported as needing 3
        // values.
        auto count = [&](size_t n) {
            return item.size() == n ? true : Fail(where + " (\"" + kind + "\") needs " + std::to_string(n - 1) + " values");
        };
        auto id = [&](size_t i, int64_t high) {
            int64_t value = 0;
            if (!WholeNumber(item[i], where + " (\"" + kind + "\") id", 0, high, value)) return false;
            event.id = static_cast<int>(value);
            return true;
        };
        // Reads items i and i + 1, so the size has to be checked by count first.
        auto point = [&](size_t i) {
            double x = 0, y = 0;
            const std::string what = where + " (\"" + kind + "\") position";
            if (!Real(item[i], what, -RecordingLine::kMaxCoordinate, RecordingLine::kMaxCoordinate, x) ||
                !Real(item[i + 1], what, -RecordingLine::kMaxCoordinate, RecordingLine::kMaxCoordinate, y))
                return false;
            event.position = {static_cast<float>(x), static_cast<float>(y)};
            return true;
        };
        auto flag = [&](size_t i, bool& out) {
            int64_t value = 0;
            if (!WholeNumber(item[i], where + " (\"" + kind + "\") state", 0, 1, value)) return false;
            out = value == 1;
            return true;
        };
        bool down = false;
        if (kind == "down" || kind == "move" || kind == "up") {
            event.type = kind == "down" ? Type::TouchDown : kind == "move" ? Type::TouchMove : Type::TouchUp;
            // The order matters: && stops at a wrong count before id and point index the list.
            return count(4) && id(1, RecordingLine::kMaxFingerId) && point(2);
        }
        if (kind == "cancel") {
            event.type = Type::TouchCancel;
            return count(2) && id(1, RecordingLine::kMaxFingerId);
        }
        if (kind == "key") {
            if (!count(3)) return false;
            if (!item[1].is_string()) return Fail(where + " (\"key\") needs a key name");
            const std::string name = item[1].get<std::string>();
            const Key key = KeyFromName(name);
            // KeyFromName answers Unknown for any text outside its table, and for the word Unknown
            // itself.
            if (key == Key::Unknown) return Fail(where + ": unknown key \"" + name + "\"");
            if (!flag(2, down)) return false;
            event.type = down ? Type::KeyDown : Type::KeyUp;
            event.id = static_cast<int>(key);
            return true;
        }
        if (kind == "mouse") {
            event.type = Type::MouseMove;
            return count(3) && point(1);
        }
        if (kind == "button") {
            // Ids 0 to 2 are the buttons InputState accepts.
            if (!count(5) || !id(1, 2) || !flag(2, down) || !point(3)) return false;
            event.type = down ? Type::MouseDown : Type::MouseUp;
            return true;
        }
        if (kind == "back") {
            event.type = Type::Back;
            return count(1);
        }
        return Fail(where + ": unknown event kind \"" + kind + "\"");
    }

    static std::string Range(int64_t low, int64_t high) { return std::to_string(low) + " to " + std::to_string(high); }

private:
    std::string& error_;
};

// Turns a misspelt optional field into an error; without this check the field would be skipped in
// silence.
bool OnlyKnownFields(const json& object, std::initializer_list<const char*> known, std::string& error) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) {
            error = "unknown field \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Whole numbers are saved integers, reals saved floats, texts saved texts.
bool ParseSave(const json& save, RecordingHeader& header, std::string& error) {
    if (!save.is_object()) {
        error = "save must be an object of saved values";
        return false;
    }
    if (save.size() > RecordingLine::kMaxSavedValues) {
        error = "the save holds more than " + std::to_string(RecordingLine::kMaxSavedValues) + " values";
        return false;
    }
    // header.save is filled as the loop goes; on a fault ParseHeader returns no entry, so the
    // partly filled header is dropped.
    for (const auto& [key, value] : save.items()) {
        if (value.is_string()) {
            header.save[key] = value.get<std::string>();
        } else if (value.is_number_integer() || value.is_number_unsigned()) {
            // Unsigned values are tested as such: 18446744073709551615 read as int64_t would come
            // out as -1 and seem to fit.
            const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                         : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
            if (!fits) {
                error = "saved value \"" + key + "\" does not fit a saved integer";
                return false;
            }
            header.save[key] = static_cast<int32_t>(value.get<int64_t>());
        } else if (value.is_number_float()) {
            const double real = value.get<double>();
            // The limit sits just below the largest float, about 3.403e38; converting a double
            // beyond a float's range is undefined.
            if (!std::isfinite(real) || std::fabs(real) > 3.4e38) {
                error = "saved value \"" + key + "\" is not a finite saved real";
                return false;
            }
            header.save[key] = static_cast<float>(real);
        } else {
            error = "saved value \"" + key + "\" must be a number or a text";
            return false;
        }
    }
    return true;
}

// Checks the format before looking for required fields, so a recording in another format that
// lacks some of them is reported by its format. Optional fields that are absent leave the header's
// defaults in place.
std::optional<RecordingEntry> ParseHeader(const json& line, Reader& in, std::string& error) {
    if (!OnlyKnownFields(line, {"recording", "game_version", "content_digest", "seed", "frame_seconds", "digest_every",
                                "screen", "network", "settings", "save", "started_at", "utc_offset"},
                         error))
        return std::nullopt;
    RecordingHeader header;
    int64_t format = 0;
    if (!in.WholeNumber(line["recording"], "recording format", 0, 1'000'000, format)) return std::nullopt;
    header.format = static_cast<int>(format);
    if (header.format != RecordingLine::kFormat) {
        error = "recording format " + std::to_string(format) + " is not one this game reads (format " +
                std::to_string(RecordingLine::kFormat) + ")";
        return std::nullopt;
    }
    // Has to come before the lookups below: operator[] on a const json is undefined for a missing
    // key.
    for (const char* name : {"game_version", "content_digest", "seed", "frame_seconds", "screen", "network"}) {
        if (!line.contains(name)) {
            error = std::string("the header has no \"") + name + "\"";
            return std::nullopt;
        }
    }
    if (!line["game_version"].is_string() || !line["content_digest"].is_string()) {
        error = "game_version and content_digest must be texts";
        return std::nullopt;
    }
    header.gameVersion = line["game_version"].get<std::string>();
    header.contentDigest = line["content_digest"].get<std::string>();
    // Checked by hand and not by WholeNumber, whose int64_t limits would cut off the upper half of
    // the uint64_t range.
    const json& seed = line["seed"];
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0)) {
        error = "seed must be a whole number, 0 or more";
        return std::nullopt;
    }
    header.seed = seed.get<uint64_t>();
    if (!in.Real(line["frame_seconds"], "frame_seconds", 1e-6, 1.0, header.frameSeconds)) return std::nullopt;
    if (line.contains("digest_every")) {
        int64_t every = 0;
        if (!in.WholeNumber(line["digest_every"], "digest_every", 1, 1'000'000, every)) return std::nullopt;
        header.digestEvery = static_cast<int>(every);
    }
    if (!in.Screen(line["screen"], header.screenSize) || !in.Boolean(line["network"], "network", header.networkReachable))
        return std::nullopt;
    if (line.contains("settings")) {
        const json& settings = line["settings"];
        if (!settings.is_object()) {
            error = "settings must be an object of texts";
            return std::nullopt;
        }
        for (const auto& [key, value] : settings.items()) {
            if (!value.is_string()) {
                error = "setting \"" + key + "\" must be a text";
                return std::nullopt;
            }
            header.settings[key] = value.get<std::string>();
        }
    }
    int64_t number = 0;
    if (line.contains("started_at")) {
        if (!in.WholeNumber(line["started_at"], "started_at", 0, int64_t{1} << 40, number)) return std::nullopt;
        header.startedAt = number;
    }
    if (line.contains("utc_offset")) {
        // 18 hours either way, in seconds: -64800 to 64800.
        if (!in.WholeNumber(line["utc_offset"], "utc_offset", -18 * 3600, 18 * 3600, number)) return std::nullopt;
        header.utcOffset = static_cast<int32_t>(number);
    }
    if (line.contains("save") && !ParseSave(line["save"], header, error)) return std::nullopt;
    return header;
}

// Parse has already found "frame"; the rest is optional. An absent flag leaves its slot empty,
// which is distinct from a recorded false.
std::optional<RecordingEntry> ParseFrame(const json& line, Reader& in, std::string& error) {
    if (!OnlyKnownFields(line, {"frame", "seconds", "events", "screen", "network", "paused", "focused"}, error))
        return std::nullopt;
    RecordedFrame frame;
    if (!in.Frame(line["frame"], frame.frame)) return std::nullopt;
    if (line.contains("seconds")) {
        double seconds = 0;
        if (!in.Real(line["seconds"], "seconds", 0.0, RecordingLine::kMaxFrameSeconds, seconds)) return std::nullopt;
        frame.seconds = seconds;
    }
    if (line.contains("events")) {
        const json& events = line["events"];
        if (!events.is_array()) {
            error = "events must be a list";
            return std::nullopt;
        }
        // Refused before the resize, so no event slots are allocated for an oversized list.
        if (events.size() > RecordingLine::kMaxEventsPerFrame) {
            error = "a frame holds at most " + std::to_string(RecordingLine::kMaxEventsPerFrame) + " events, this one " +
                    std::to_string(events.size());
            return std::nullopt;
        }
        frame.events.resize(events.size());
        for (size_t i = 0; i < events.size(); ++i)
            if (!in.Event(events[i], i, frame.events[i])) return std::nullopt;
    }
    Vec2 screen;
    bool flag = false;
    if (line.contains("screen")) {
        if (!in.Screen(line["screen"], screen)) return std::nullopt;
        frame.screenSize = screen;
    }
    // Each name is paired with its slot in frame, so the three flags share one check.
    const std::pair<const char*, std::optional<bool>*> flags[] = {
        {"network", &frame.networkReachable}, {"paused", &frame.paused}, {"focused", &frame.focused}};
    for (const auto& [name, slot] : flags) {
        if (!line.contains(name)) continue;
        if (!in.Boolean(line[name], name, flag)) return std::nullopt;
        *slot = flag;
    }
    return frame;
}

std::optional<RecordingEntry> ParseDigest(const json& line, Reader& in, std::string& error) {
    if (!OnlyKnownFields(line, {"frame", "digest"}, error)) return std::nullopt;
    RecordedDigest digest;
    if (!in.Frame(line["frame"], digest.frame) || !in.Digest(line["digest"], digest.digest)) return std::nullopt;
    return digest;
}

std::optional<RecordingEntry> ParseEnd(const json& line, Reader& in, std::string& error) {
    if (!OnlyKnownFields(line, {"end", "digest"}, error)) return std::nullopt;
    RecordingEnd end;
    // Parse chose this parser on "end" alone, so the digest still has to be looked for;
    // ParseDigest is reached only with both of its fields present.
    if (!line.contains("digest")) {
        error = "the end line has no \"digest\"";
        return std::nullopt;
    }
    if (!in.Frame(line["end"], end.frames) || !in.Digest(line["digest"], end.digest)) return std::nullopt;
    return end;
}

// Writes what Reader::Event reads back, in the same order and number of items. Widening a float to
// double is exact and the JSON writer prints enough digits to restore it, so a finite position
// survives the round trip.
json EventJson(const InputEvent& e) {
    switch (e.type) {
        case Type::TouchDown: return {"down", e.id, static_cast<double>(e.position.x), static_cast<double>(e.position.y)};
        case Type::TouchMove: return {"move", e.id, static_cast<double>(e.position.x), static_cast<double>(e.position.y)};
        case Type::TouchUp: return {"up", e.id, static_cast<double>(e.position.x), static_cast<double>(e.position.y)};
        case Type::TouchCancel: return {"cancel", e.id};
        case Type::KeyDown:
        case Type::KeyUp:
            return {"key", std::string(KeyName(static_cast<Key>(e.id))), e.type == Type::KeyDown ? 1 : 0};
        case Type::MouseMove: return {"mouse", static_cast<double>(e.position.x), static_cast<double>(e.position.y)};
        case Type::MouseDown:
        case Type::MouseUp:
            return {"button", e.id, e.type == Type::MouseDown ? 1 : 0, static_cast<double>(e.position.x),
                    static_cast<double>(e.position.y)};
        // json::array is spelt out because braces around a single value may yield the value itself
        // and not a list.
        case Type::Back: return json::array({"back"});
    }
    return json::array({"back"});
}

// Casts to int because Reader::Screen accepts only whole numbers: 1280.0f is written as 1280.
json ScreenJson(Vec2 size) { return {static_cast<int>(size.x), static_cast<int>(size.y)}; }

json ToJson(const RecordingHeader& h) {
    // A format of 0 counts as not set and is written as the current format number.
    json line = {{"recording", h.format == 0 ? RecordingLine::kFormat : h.format},
                 {"game_version", h.gameVersion},
                 {"content_digest", h.contentDigest},
                 {"seed", h.seed},
                 {"frame_seconds", h.frameSeconds},
                 {"digest_every", h.digestEvery},
                 {"screen", ScreenJson(h.screenSize)},
                 {"network", h.networkReachable},
                 {"started_at", h.startedAt},
                 {"utc_offset", h.utcOffset}};
    // Created first so that empty settings are written as an empty object and not left out.
    line["settings"] = json::object();
    for (const auto& [key, value] : h.settings) line["settings"][key] = value;
    line["save"] = json::object();
    // A saved float keeps its decimal point in the text, 5.0 and not 5, so ParseSave restores it
    // as a float and not an integer.
    for (const auto& [key, value] : h.save)
        std::visit([&line, &key](const auto& v) { line["save"][key] = v; }, value);
    return line;
}

// Writes only what the frame holds: one with nothing but its number 12 becomes {"frame":12}.
json ToJson(const RecordedFrame& f) {
    json line = {{"frame", f.frame}};
    if (f.seconds) line["seconds"] = *f.seconds;
    if (!f.events.empty()) {
        json events = json::array();
        for (const InputEvent& e : f.events) events.push_back(EventJson(e));
        line["events"] = std::move(events);
    }
    if (f.screenSize) line["screen"] = ScreenJson(*f.screenSize);
    if (f.networkReachable) line["network"] = *f.networkReachable;
    if (f.paused) line["paused"] = *f.paused;
    if (f.focused) line["focused"] = *f.focused;
    return line;
}

// A braced list of pairs that each start with a text becomes a JSON object, not an array.
json ToJson(const RecordedDigest& d) { return {{"frame", d.frame}, {"digest", RecordingLine::DigestText(d.digest)}}; }
json ToJson(const RecordingEnd& e) { return {{"end", e.frames}, {"digest", RecordingLine::DigestText(e.digest)}}; }

}  // namespace

std::string RecordingLine::DigestText(uint64_t digest) {
    // Room for 16 digits and the terminator. The zero padding keeps the length that Reader::Digest
    // insists on: 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

std::optional<RecordingEntry> RecordingLine::Parse(std::string_view text, std::string& error) {
    error.clear();
    // Tested first, so an overlong line is turned away without being parsed.
    if (text.size() > kMaxLineBytes) {
        error = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions off, broken text gives a discarded value, which has to be tested for before
    // the line is used.
    json line = json::parse(text.begin(), text.end(), nullptr, false);
    if (line.is_discarded()) {
        error = "not a JSON object (broken text, or a number JSON cannot hold)";
        return std::nullopt;
    }
    if (!line.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Reader in(error);
    // The order of these tests matters. An end line carries "digest" too, and a line with both
    // "frame" and "digest" has to be caught before the plain frame test, because ParseFrame
    // refuses "digest" as an unknown field.
    if (line.contains("recording")) return ParseHeader(line, in, error);
    if (line.contains("end")) return ParseEnd(line, in, error);
    if (line.contains("frame") && line.contains("digest")) return ParseDigest(line, in, error);
    if (line.contains("frame")) return ParseFrame(line, in, error);
    error = "neither a header, a frame, a digest nor an end line";
    return std::nullopt;
}

// Visiting the entry picks the ToJson overload. An indent of -1 keeps the text compact, and line
// breaks inside strings are escaped, so one entry stays on one line.
std::string RecordingLine::Format(const RecordingEntry& entry) {
    // A text that is not UTF-8 (a hand-edited settings file) is written with replacement characters, never refused.
    return std::visit([](const auto& value) { return ToJson(value).dump(-1, ' ', false, json::error_handler_t::replace); }, entry);
}

}  // namespace engine
