/*
 * Keeps the table of tunable numbers, each declared from code with a default and overwritten by
 * what the JSON files give. Declare adds a slot and marks the table stale; the next Value call
 * then reloads the files, which restores the defaults, applies the sound values and bumps the
 * generation that a Tuned compares before it uses its cached number. One walker serves both the
 * reload, which stores values and logs faults, and the content check, which only collects faults.
 */
#include "state/Tuning.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetValidators.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BoundedJson.h"
#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

struct Declaration {
    std::string file, group, key;
    bool integral = false;
    double fallback = 0.0;
    double value = 0.0;
};

// byName holds indices into slots, and slots only grows, so an index handed out by Declare stays
// good even when the vector reallocates.
struct Store {
    std::vector<Declaration> slots;
    std::map<std::string, int, std::less<>> byName;  // "file/group.key"
    bool loaded = false;
};

// Built on the first call, because Tuned objects in other source files declare themselves during
// static initialisation, when a store at namespace level might not exist yet.
Store& TheStore() {
    static Store store;
    return store;
}

// For example weapons, Arc and stringDepth give weapons/Arc.stringDepth.
std::string NameOf(std::string_view file, std::string_view group, std::string_view key) {
    return std::string(file) + "/" + std::string(group) + "." + std::string(key);
}

std::string RelativePath(std::string_view fileStem) { return "tuning/" + std::string(fileStem) + ".json"; }

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The value a file gives, or the reason it cannot be used.
bool ReadNumber(const nlohmann::json& value, bool integral, double& number, std::string& why) {
    if (!value.is_number()) {
        why = "expected a number, found " + std::string(value.type_name());
        return false;
    }
    number = value.get<double>();
    // Tuned casts the number to its own type, and casting infinity or NaN to an integer is
    // undefined.
    if (!std::isfinite(number)) {
        why = "not a finite number";
        return false;
    }
    // A whole number written as a float passes: 50.0 equals its floor and suits an integer slot,
    // while 50.5 is refused.
    if (integral && (!value.is_number_integer() && std::floor(number) != number)) {
        why = "expected a whole number, found " + value.dump();
        return false;
    }
    return true;
}

// Walks one file's document; `use` receives every sound value, `fault` every fault.
template <typename Use, typename Fault>
void Walk(std::string_view fileStem, const nlohmann::json& doc, Use use, Fault fault) {
    Store& store = TheStore();
    if (!doc.is_object()) {
        fault("", "expected an object of classes, each an object of values");
        return;
    }
    for (const auto& [group, values] : doc.items()) {
        // A bad group is reported and skipped, so the groups after it are still read.
        if (!values.is_object()) {
            fault(group, "expected an object of values, found " + std::string(values.type_name()));
            continue;
        }
        for (const auto& [key, value] : values.items()) {
            const auto found = store.byName.find(NameOf(fileStem, group, key));
            if (found == store.byName.end()) {
                fault(group + "." + key, "no such tuning value");
                continue;
            }
            Declaration& slot = store.slots[static_cast<size_t>(found->second)];
            double number = 0.0;
            std::string why;
            if (ReadNumber(value, slot.integral, number, why)) use(slot, number);
            else fault(group + "." + key, why);
        }
    }
}

std::vector<std::string> CheckText(std::string_view fileStem, const std::string& text, const std::string& shown) {
    std::vector<std::string> errors;
    std::string error;
    const auto doc = engine::BoundedJson::Parse(text, error, engine::BoundedJson::kDefaultMaxDepth, true);
    // Text that does not parse gives exactly one message, as there is no document to walk.
    if (!doc) return {shown + ": bad JSON: " + error};
    // Sound values are dropped here, so a check leaves the live table untouched.
    Walk(fileStem, *doc, [](Declaration&, double) {},
         [&](const std::string& where, const std::string& why) {
             errors.push_back(shown + (where.empty() ? "" : ": " + where) + ": " + why);
         });
    return errors;
}

}  // namespace

const std::vector<std::string>& Tuning::Files() {
    static const std::vector<std::string> files = {"fighters", "match", "weapons"};
    return files;
}

void Tuning::RegisterContentChecks() {
    for (const std::string& stem : Tuning::Files())
        engine::AssetValidators::Register(
            RelativePath(stem), [stem](const std::filesystem::path& file, std::vector<std::string>& errors) {
                std::string text;
                const std::string shown = engine::Assets::DisplayPath(file);
                if (!ReadText(file, text)) {
                    errors.push_back(shown + ": cannot be read");
                    return;
                }
                for (std::string& line : Tuning::Check(stem, text, shown)) errors.push_back(std::move(line));
            });
}

int Tuning::Declare(const char* file, const char* group, const char* key, bool integral, double fallback) {
    Store& store = TheStore();
    const std::string name = NameOf(file, group, key);
    // A repeated name shares the first slot: the kind and default declared first stay in force,
    // and the later ones are ignored.
    if (auto found = store.byName.find(name); found != store.byName.end()) return found->second;
    store.slots.push_back({file, group, key, integral, fallback, fallback});
    const int slot = static_cast<int>(store.slots.size()) - 1;
    store.byName.emplace(name, slot);
    // A value declared after the files were read takes its number from them at the next read.
    if (store.loaded) store.loaded = false;
    return slot;
}

double Tuning::Value(int slot) {
    EnsureLoaded();
    Store& store = TheStore();
    // An index outside the table gives 0 instead of reading past the vector.
    if (slot < 0 || slot >= static_cast<int>(store.slots.size())) return 0.0;
    return store.slots[static_cast<size_t>(slot)].value;
}

void Tuning::EnsureLoaded() {
    if (!TheStore().loaded) Reload();
}

// A faulty file does not stop the game: the sound values of it are used, the rest keep their
// defaults, and the log names each fault.
void Tuning::Reload() {
    Store& store = TheStore();
    // Resetting first lets a value that was removed from a file return to its default instead of
    // keeping the number from the previous read.
    for (Declaration& slot : store.slots) slot.value = slot.fallback;
    for (const std::string& stem : Files()) {
        const std::filesystem::path path = engine::Assets::PathOf("tuning/" + stem);
        std::string text;
        // A file that is absent or cannot be opened is passed over without a log line, and its
        // values stay at their defaults.
        if (path.empty() || !ReadText(path, text)) continue;
        const std::string shown = engine::Assets::DisplayPath(path);
        std::string error;
        const auto doc = engine::BoundedJson::Parse(text, error, engine::BoundedJson::kDefaultMaxDepth, true);
        if (!doc) {
            engine::Log::Error(shown + ": bad JSON: " + error + " (the defaults are used)");
            continue;
        }
        Walk(stem, *doc, [](Declaration& slot, double number) { slot.value = number; },
             [&](const std::string& where, const std::string& why) {
                 engine::Log::Error(shown + (where.empty() ? "" : ": " + where) + ": " + why + " (the default is used)");
             });
    }
    // Set even after faults, so a bad file is not parsed again on each query. The generation goes
    // up only once the values are in place, and each Tuned fetches its number again at its next
    // Get.
    store.loaded = true;
    ++generation_;
}

std::vector<std::string> Tuning::Check(std::string_view fileStem, const std::string& text, const std::string& displayName) {
    return CheckText(fileStem, text, displayName);
}

std::vector<std::string> Tuning::DeclaredKeys(std::string_view fileStem) {
    std::vector<std::string> keys;
    // Lists keys in declaration order, and only those whose Tuned objects have been built by now.
    for (const Declaration& slot : TheStore().slots)
        if (slot.file == fileStem) keys.push_back(slot.group + "." + slot.key);
    return keys;
}

}  // namespace Tumblekin
