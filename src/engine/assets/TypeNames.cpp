/*
 * Finds a readable name for a component class, preferring the registered one and falling back to
 * the demangled C++ name.
 */
#include "TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::string TypeNames::ComponentName(std::type_index type) {
    if (const ComponentTypeInfo* info = ComponentRegistry::Get().Find(type)) return info->name;
    int status = 0;
    // __cxa_demangle returns malloc memory, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "engine::Button" becomes "Button"; a name without "::" is kept whole.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
