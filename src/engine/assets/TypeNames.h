#pragma once

#include <string>
#include <typeindex>

namespace engine {

// Names of C++ component classes for messages: the registered content name when
// there is one ("Button"), otherwise the class name without its namespace.
class TypeNames {
public:
    static std::string ComponentName(std::type_index type);
};

}  // namespace engine
