#pragma once

#include "services/GameEvent.h"

#include <cstdint>
#include <string>

namespace Tumblekin {

// Which value field of a remote setting is in use.
enum class DataType : int { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };

const char* ToString(DataType type);

struct FirebaseRemoteData;
// Callbacks that receive an entry after its value was fetched.
using RemoteEvent = GameEvent<const FirebaseRemoteData&>;

// One entry of the remote settings list. A fetched key with exactly its name sets the entry.
struct FirebaseRemoteData {
    std::string name;
    DataType type = DataType::BOOLEAN;
    int32_t DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    RemoteEvent onFetched;
};

}  // namespace Tumblekin
