/*
 * Gives each C++ type a small integer id, counted up from 0 in the order types are first asked
 * for.
 */
#include "engine/core/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

int ComponentType::IdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> ids;
    auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<int>(ids.size()));
    return it->second;
}

}  // namespace engine
