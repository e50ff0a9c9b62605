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
    // Matched against the fetched keys.
    std::string name;
    // Which value field below holds the value.
    DataType type = DataType::BOOLEAN;
    // Value of a NUMBER entry.
    int32_t DefaultValue_Number = 0;
    // Value of a STRING entry.
    std::string DefaultValue_String;
    // Value of a BOOLEAN entry.
    bool DefaultValue_Boolean = false;
    // Value of a JSON entry, as text.
    std::string DefaultValue_Json;
    // Callbacks that receive the entry once its value was fetched.
    RemoteEvent onFetched;
};

}  // namespace Tumblekin
