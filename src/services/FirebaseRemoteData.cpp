/*
 * Gives each remote setting type its name as text, with NUMBER for a value outside the enum.
 */
#include "services/FirebaseRemoteData.h"

namespace Tumblekin {

const char* ToString(DataType type) {
    switch (type) {
        case DataType::NUMBER: return "NUMBER";
        case DataType::STRING: return "STRING";
        case DataType::BOOLEAN: return "BOOLEAN";
        case DataType::JSON: return "JSON";
    }
    return "NUMBER";
}

}  // namespace Tumblekin
