/*
 * Turns layer names into numbers through one table shared by the whole process, with an optional
 * resolver as a fallback.
 */
#include "engine/assets/LayerNames.h"

#include <map>

namespace engine {

namespace {
struct LayerTable {
    std::map<std::string, int, std::less<>> names;
    LayerNames::Resolver resolver;
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
}  // namespace

// Registering a name again replaces its number.
void LayerNames::Register(std::string name, int layer) { Table().names[std::move(name)] = layer; }

void LayerNames::SetResolver(Resolver resolver) { Table().resolver = std::move(resolver); }

void LayerNames::Clear() {
    Table().names.clear();
    Table().resolver = nullptr;
}

int LayerNames::Find(std::string_view name) {
    const LayerTable& table = Table();
    // A registered name wins over the resolver, whose answer counts only from 0 to kLayerCount -
    // 1; otherwise the result is -1.
    if (auto it = table.names.find(name); it != table.names.end()) return it->second;
    if (table.resolver) {
        int layer = table.resolver(name);
        if (layer >= 0 && layer < kLayerCount) return layer;
    }
    return -1;
}

}  // namespace engine
