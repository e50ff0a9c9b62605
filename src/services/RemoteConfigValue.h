#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tumblekin {

// One fetched remote value with its number, text and truth readings. A reading that does
// not fit the value (a word read as a number) is empty.
class RemoteConfigValue {
public:
    enum class Kind { Number, Text, Boolean, Json };

    RemoteConfigValue(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    Kind kind() const { return kind_; }
    // The text form: numbers and truths as written, JSON objects and lists as JSON text.
    const std::string& StringValue() const { return text_; }
    std::optional<double> DoubleValue() const;
    std::optional<bool> BooleanValue() const;
    // "a number", "text", "true or false", "a JSON object or list": for error messages.
    const char* Describe() const;

private:
    Kind kind_;
    std::string text_;
};

// The fetched table, in the order the document lists its keys.
using RemoteValueTable = std::vector<std::pair<std::string, RemoteConfigValue>>;

}  // namespace Tumblekin
