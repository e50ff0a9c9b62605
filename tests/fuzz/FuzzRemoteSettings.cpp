// Remote settings come from a server the game does not control: any bytes as the fetched
// table and as the bundled defaults, and every fetched value applied to an entry of every type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/RemoteSettingsDocument.h"

using Tumblekin::DataType;
using Tumblekin::FirebaseRemoteData;
using Tumblekin::RemoteSettingsDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto table = RemoteSettingsDocument::ParseTable(text, "fuzz", error)) {
        for (const auto& [key, value] : *table) {
            for (DataType type : {DataType::NUMBER, DataType::STRING, DataType::BOOLEAN, DataType::JSON}) {
                FirebaseRemoteData entry;
                entry.name = key;
                entry.type = type;
                std::string problem;
                RemoteSettingsDocument::Assign(entry, value, problem);
            }
        }
    }
    RemoteSettingsDocument::ParseDefaults(text, "fuzz", error);
    return 0;
}
