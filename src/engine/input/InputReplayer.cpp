/*
 * Loads a recording and hands its events back frame by frame. LineReader splits a line into
 * tokens, ParseFrame collects each event as a list of numbers and strings, and ToEvent checks that
 * list and builds the InputEvent. Load stores the results by frame number, and NextFrame then
 * steps a counter through them, so it has to be called once per frame to keep the recorded timing.
 */
#include "InputReplayer.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <variant>

#include "KeyNames.h"

namespace engine {
namespace {

using Type = InputEvent::Type;
using Item = std::variant<double, std::string>;

// Reads the small fixed JSON shape the recorder writes; anything else is an error.
class LineReader {
public:
    // Only a reference is kept, so the text must outlive the reader.
    explicit LineReader(const std::string& text) : text_(text) {}

    // Consumes the character only on a match. After a failure just the white space before it has
    // been skipped, so the caller can try something else.
    bool Expect(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) { ++pos_; return true; }
        return false;
    }
    bool Peek(char c) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    bool ReadString(std::string& out) {
        if (!Expect('"')) return false;
        out.clear();
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\') return false;  // the recorder never writes escapes
            out += text_[pos_++];
        }
        // Text that ends before the closing quote fails here.
        return Expect('"');
    }
    bool ReadNumber(double& out) {
        SkipSpace();
        const char* start = text_.c_str() + pos_;
        char* end = nullptr;
        out = std::strtod(start, &end);
        // When strtod finds no number it leaves end at start, which is the only sign of failure
        // used here.
        if (end == start) return false;
        pos_ += static_cast<size_t>(end - start);
        return true;
    }
    bool ReadItem(Item& out) {
        if (Peek('"')) {
            std::string s;
            if (!ReadString(s)) return false;
            out = s;
            return true;
        }
        double d = 0;
        if (!ReadNumber(d)) return false;
        out = d;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return pos_ >= text_.size();
    }

private:
    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    const std::string& text_;
    size_t pos_ = 0;
};

bool Num(const std::vector<Item>& items, size_t i, double& out) {
    if (i >= items.size() || !std::holds_alternative<double>(items[i])) return false;
    out = std::get<double>(items[i]);
    return true;
}

// Writes the output only when both coordinates are present and numeric.
bool Point(const std::vector<Item>& items, size_t i, Vec2& out) {
    double x = 0, y = 0;
    if (!Num(items, i, x) || !Num(items, i + 1, y)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Item 0 is the kind and the rest are its values. For example ["button",0,1,640,360] becomes a
// MouseDown with id 0 at (640, 360), and a 0 in the third place would make it a MouseUp.
bool ToEvent(const std::vector<Item>& items, InputEvent& event, std::string& error) {
    if (items.empty() || !std::holds_alternative<std::string>(items[0])) {
        error = "an event must start with its kind";
        return false;
    }
    const std::string& kind = std::get<std::string>(items[0]);
    double number = 0;
    bool ok = false;
    if (kind == "down" || kind == "move" || kind == "up") {
        event.type = kind == "down" ? Type::TouchDown : kind == "move" ? Type::TouchMove : Type::TouchUp;
        ok = Num(items, 1, number) && Point(items, 2, event.position);
        event.id = static_cast<int>(number);
    } else if (kind == "cancel") {
        event.type = Type::TouchCancel;
        ok = Num(items, 1, number);
        event.id = static_cast<int>(number);
    } else if (kind == "key") {
        ok = items.size() == 3 && std::holds_alternative<std::string>(items[1]) && Num(items, 2, number);
        // The name is read only after the checks passed, because std::get throws when the item
        // holds a number.
        Key key = ok ? KeyFromName(std::get<std::string>(items[1])) : Key::Unknown;
        if (ok && key == Key::Unknown) {
            error = "unknown key \"" + std::get<std::string>(items[1]) + "\"";
            return false;
        }
        event.type = number != 0 ? Type::KeyDown : Type::KeyUp;
        event.id = static_cast<int>(key);
    } else if (kind == "mouse") {
        event.type = Type::MouseMove;
        ok = Point(items, 1, event.position);
    } else if (kind == "button") {
        double down = 0;
        ok = Num(items, 1, number) && Num(items, 2, down) && Point(items, 3, event.position);
        event.type = down != 0 ? Type::MouseDown : Type::MouseUp;
        event.id = static_cast<int>(number);
    } else if (kind == "back") {
        event.type = Type::Back;
        ok = true;
    } else {
        error = "unknown event kind \"" + kind + "\"";
        return false;
    }
    if (!ok) error = "event \"" + kind + "\" has missing or wrong values";
    return ok;
}

}  // namespace

bool InputReplayer::ParseFrame(const std::string& line, long& frame, std::vector<InputEvent>& events,
                               std::string& error) {
    LineReader in(line);
    std::string name;
    double frameNumber = -1;
    // Set in advance so that the plain syntax failures below can just return false. ToEvent
    // replaces it with a more precise message, and success clears it at the end.
    error = "expected {\"frame\":N,\"events\":[...]}";
    if (!in.Expect('{') || !in.ReadString(name) || name != "frame" || !in.Expect(':') || !in.ReadNumber(frameNumber) ||
        !in.Expect(',') || !in.ReadString(name) || name != "events" || !in.Expect(':') || !in.Expect('[')) {
        return false;
    }
    if (frameNumber < 0) {
        error = "frame must not be negative";
        return false;
    }
    frame = static_cast<long>(frameNumber);
    events.clear();
    bool first = true;
    while (!in.Peek(']')) {
        // A comma is required before every event but the first, so an empty list passes and a
        // missing separator fails.
        if (!first && !in.Expect(',')) return false;
        first = false;
        if (!in.Expect('[')) return false;
        std::vector<Item> items;
        while (!in.Peek(']')) {
            // Here the item list itself tells whether a comma is due.
            if (!items.empty() && !in.Expect(',')) return false;
            Item item;
            if (!in.ReadItem(item)) return false;
            items.push_back(item);
        }
        in.Expect(']');
        InputEvent event;
        if (!ToEvent(items, event, error)) return false;
        events.push_back(event);
    }
    // Text after the closing brace makes the line invalid.
    if (!in.Expect(']') || !in.Expect('}') || !in.AtEnd()) return false;
    error.clear();
    return true;
}

bool InputReplayer::Load(const std::filesystem::path& file, std::string& error) {
    // The old recording is dropped before the file is opened, so a failed load leaves the replayer
    // inactive and without frames.
    frames_.clear();
    frame_ = 0;
    active_ = false;
    std::ifstream in(file);
    if (!in) {
        error = "Input replay: cannot read " + file.string();
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted as well, so that the number in an error message matches the line
        // in the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        long frame = 0;
        std::vector<InputEvent> events;
        std::string why;
        if (!ParseFrame(line, frame, events, why)) {
            error = "Input replay: " + file.string() + ":" + std::to_string(lineNumber) + ": " + why;
            frames_.clear();
            return false;
        }
        // Lines that repeat a frame number are joined in file order, and the lines themselves need
        // not be sorted by frame.
        auto& slot = frames_[frame];
        slot.insert(slot.end(), events.begin(), events.end());
    }
    // A file with nothing but blank lines loads successfully but leaves nothing to replay.
    active_ = !frames_.empty();
    return true;
}

std::vector<InputEvent> InputReplayer::NextFrame() {
    std::vector<InputEvent> events;
    if (!active_) return events;
    // A frame without an entry gives an empty list, yet the counter still advances, which
    // reproduces the gaps the recorder skipped.
    if (auto it = frames_.find(frame_); it != frames_.end()) events = it->second;
    ++frame_;
    // The map is ordered, so its last key is the highest recorded frame. With entries for frames 0
    // and 3, the fourth call returns frame 3, moves the counter to 4 and ends the replay. Later
    // calls return nothing.
    if (frames_.empty() || frame_ > frames_.rbegin()->first) active_ = false;
    return events;
}

}  // namespace engine
