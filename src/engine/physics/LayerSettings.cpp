/*
 * Keeps 32 layer names and one 32-bit collision mask per layer, and fills them from JSON. Loading
 * reads the whole file into a string and hands it to the parser, which builds a separate object
 * and assigns it over this one after the last check has passed, so a failed load leaves names and
 * masks as they were. Both layers of a pair are changed together, which keeps the masks symmetric.
 */
#include "LayerSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {
const std::string kNoName;
}

void LayerSettings::Reset() {
    names_ = {};
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    masks_.fill(0xFFFFFFFFu);
}

void LayerSettings::SetCollides(int a, int b, bool collide) {
    // Index wraps into 0..31, so the shift stays in range. For layers 8 and 9, bit 9 changes in
    // mask 8 and bit 8 in mask 9, and Collides answers alike in either order.
    uint32_t bitA = 1u << Index(a), bitB = 1u << Index(b);
    if (collide) {
        masks_[Index(a)] |= bitB;
        masks_[Index(b)] |= bitA;
    } else {
        masks_[Index(a)] &= ~bitB;
        masks_[Index(b)] &= ~bitA;
    }
}

const std::string& LayerSettings::Name(int layer) const {
    return layer >= 0 && layer < kCount ? names_[layer] : kNoName;
}

int LayerSettings::Find(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty search would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

bool LayerSettings::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// The file lists the 32 names by index and the layer pairs that never touch;
// every other pair collides. A layer may be named in a pair only once it has a name.
bool LayerSettings::Parse(const std::string& text, const std::string& source, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = source + ": not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = source + ": the top level must be an object with \"layers\" and \"ignore\"";
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "layers" && it.key() != "ignore") {
            error = source + ": unknown entry \"" + it.key() + "\"";
            return false;
        }
    }
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array() || layers->size() != kCount) {
        error = source + ": \"layers\" must be a list of exactly 32 names";
        return false;
    }
    LayerSettings loaded;
    for (int i = 0; i < kCount; ++i) {
        const auto& entry = (*layers)[static_cast<size_t>(i)];
        std::string where = source + ": layers[" + std::to_string(i) + "]";
        if (!entry.is_string()) {
            error = where + ": must be a text (\"\" for an unnamed layer)";
            return false;
        }
        std::string name = entry.get<std::string>();
        // The new object starts with the built-in names, so a match at a later index may be a
        // default not yet overwritten: "UI" at index 3 finds the default at 5, which is not below
        // 3, and passes. A match below i is a real repeat.
        if (!name.empty() && loaded.Find(name) >= 0 && loaded.Find(name) < i) {
            error = where + ": the name \"" + name + "\" is used twice";
            return false;
        }
        loaded.names_[i] = name;
    }
    // The file is the whole truth: built-in names it leaves blank stay blank.
    loaded.masks_.fill(0xFFFFFFFFu);
    const auto ignore = doc.find("ignore");
    if (ignore != doc.end()) {
        if (!ignore->is_array()) {
            error = source + ": \"ignore\" must be a list of layer name pairs";
            return false;
        }
        for (size_t p = 0; p < ignore->size(); ++p) {
            const auto& pair = (*ignore)[p];
            std::string where = source + ": ignore[" + std::to_string(p) + "]";
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                error = where + ": must be a pair of layer names like [\"Player1Body\", \"Player1Weapon\"]";
                return false;
            }
            int a = loaded.Find(pair[0].get<std::string>());
            int b = loaded.Find(pair[1].get<std::string>());
            // When both names are unknown, the first of the pair is the one reported.
            if (a < 0 || b < 0) {
                error = where + ": unknown layer \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"";
                return false;
            }
            loaded.SetCollides(a, b, false);
        }
    }
    *this = loaded;
    return true;
}

}  // namespace engine
