#pragma once

#include "services/FirebaseRemoteData.h"
#include "services/RemoteConfigValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblekin {

// Reading remote settings documents: the fetched table (a flat JSON object of key to value, in
// the document's order) and the bundled list of entries with their defaults:
//   { "entries": [ { "name": "show_rewarded_ads", "type": "BOOLEAN", "default": true }, ... ] }
class RemoteSettingsDocument {
public:
    RemoteSettingsDocument() = delete;

    // A settings table is a few hundred bytes; anything near this size is not one.
    static constexpr size_t kMaxDocumentBytes = 1024 * 1024;

    // `source` names the document in errors; on failure `error` says what was wrong and where.
    static std::optional<RemoteValueTable> ParseTable(std::string_view jsonText, std::string_view source,
                                                      std::string& error);
    static std::optional<std::vector<FirebaseRemoteData>> ParseDefaults(std::string_view jsonText,
                                                                        std::string_view source, std::string& error);
    // Stores `value` in the entry's field of its type. False (and `error` says why) when the value
    // does not fit the type; the entry is then left as it was.
    static bool Assign(FirebaseRemoteData& entry, const RemoteConfigValue& value, std::string& error);
};

}  // namespace Tumblekin
